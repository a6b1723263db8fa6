#include "platform/settings.h"

#include "engine/base/assets.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <map>

namespace chirpo {
namespace {

using Values = std::map<std::string, std::string>;

Values values;

[[noreturn]] void Malformed(const std::string& path, const toml::source_region& where, std::string_view what) {
    throw std::runtime_error(fmt::format("{}, line {}: {}", path, where.begin.line, what));
}

void Flatten(const toml::table& table, const std::string& prefix, const std::string& path, Values& into) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (node.is_table()) Flatten(*node.as_table(), key + ".", path, into);
        else if (node.is_string()) into[key] = node.as_string()->get();
        else if (node.is_boolean()) into[key] = node.as_boolean()->get() ? "true" : "false";
        else if (node.is_integer()) into[key] = std::to_string(node.as_integer()->get());
        else Malformed(path, node.source(), key + " must be text in quotes, a whole number, true or false");
    }
}

} // namespace

void Settings::Load(const std::string& path) {
    values.clear();
    if (path.empty()) return;
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot read the settings file " + path);
    try {
        Flatten(toml::parse(*text), "", path, values);
    } catch (const toml::parse_error& error) {
        // The parser's own message goes on to quote what it saw, which may be part of a secret.
        Malformed(path, error.source(), error.description().substr(0, error.description().find(", saw")));
    }
}

std::string Settings::Get(const std::string& key, const std::string& otherwise) {
    const auto found = values.find(key);
    return found == values.end() ? otherwise : found->second;
}

std::string Settings::Secret(const std::string& key, const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : Get(key);
}

} // namespace chirpo
