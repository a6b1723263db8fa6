/*
 * Turns a TOML file into one flat map from "table.name" to text, which Get and Secret read. Load
 * empties the map, parses the file and passes the tree to Read, which looks up each entry in
 * `kSettings` and hands the known ones to Take to be checked and converted. An unknown name gives
 * a warning and is skipped, whereas bad syntax or a bad value throws with the path and line. The
 * map has no lock, so Load must not run while another thread reads a setting.
 */
#include "platform/settings.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <map>

namespace chirpo {
namespace {

using Values = std::map<std::string, std::string>;

// Keys join table and name, as in "services.chat". A key that the file does not mention has no
// entry, which is how Get knows to use its fallback.
Values values;

/// An address is a web one; an empty one stands for none.
enum class Kind { Address, Text };

/// Every setting that the app reads, by table and name: a setting that is not here is pointed out and left out.
const std::map<std::string, std::map<std::string, Kind>> kSettings = {
    {"links", {{"privacy", Kind::Address}, {"store", Kind::Address}, {"like", Kind::Address}}},
    {"services",
     {{"more_apps", Kind::Address},
      {"balloon_start_up", Kind::Address},
      {"cross_promotion", Kind::Address},
      {"pictures", Kind::Address},
      {"encyclopedia", Kind::Address},
      {"chat", Kind::Address},
      {"chat_key", Kind::Text},
      {"plain_chat", Kind::Address},
      {"recognition_upload", Kind::Address},
      {"speech_token", Kind::Address},
      {"speech_to_text", Kind::Address},
      {"speech_client_id", Kind::Text},
      {"speech_client_secret", Kind::Text},
      {"snack_run_leaderboard", Kind::Address},
      {"snack_run_leaderboard_on", Kind::Text},
      {"snack_run_private_code", Kind::Text},
      {"snack_run_public_code", Kind::Text},
      {"synthesis", Kind::Address},
      {"translation", Kind::Address},
      {"translation_app_id", Kind::Text},
      {"translation_key", Kind::Text},
      {"snack_run_leaderboard", Kind::Address},
      {"snack_run_public_code", Kind::Text},
      {"snack_run_private_code", Kind::Text},
      {"snack_run_leaderboard_on", Kind::Text}}},
};

std::string Where(const std::string& path, const toml::source_region& where) {
    return fmt::format("{}, line {}", path, where.begin.line);
}

[[noreturn]] void Malformed(const std::string& path, const toml::source_region& where, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", Where(path, where), what));
}

/// Usually a typing slip, which the parent should hear of; it does no harm, so the app starts all the same.
void Unknown(const std::string& path, const toml::node& node, std::string_view what) {
    Log::Warn("{}: there is no {}, so it is left out", Where(path, node.source()), what);
}

bool IsWebAddress(std::string_view text) {
    for (const std::string_view scheme : {"http://", "https://"})
        if (text.size() > scheme.size() && ToLower(text.substr(0, scheme.size())) == scheme) return true;
    return text.empty();
}

// Text settings also take whole numbers and booleans without quotes: `true` is stored as "true"
// and 7 as "7". Fractions, dates, lists and tables are refused. The error names the key but not
// the value, which may be a secret.
void Take(const std::string& key, Kind kind, const toml::node& node, const std::string& path) {
    if (kind == Kind::Address) {
        const auto* text = node.as_string();
        if (!text || !IsWebAddress(text->get()))
            Malformed(path, node.source(), key + " must be an address in quotes that begins with http:// or https://");
        values[key] = text->get();
    } else if (node.is_string()) {
        values[key] = node.as_string()->get();
    } else if (node.is_boolean()) {
        values[key] = node.as_boolean()->get() ? "true" : "false";
    } else if (node.is_integer()) {
        values[key] = std::to_string(node.as_integer()->get());
    } else {
        Malformed(path, node.source(), key + " must be text in quotes, a whole number, true or false");
    }
}

void Read(const toml::table& file, const std::string& path) {
    for (const auto& [name, node] : file) {
        const auto table = kSettings.find(std::string(name.str()));
        // A known name that holds no table, such as `links = 3`, is treated like an unknown one.
        // The whole entry is skipped with one warning, and nothing inside it is looked at.
        if (table == kSettings.end() || !node.is_table()) {
            Unknown(path, node, fmt::format("table of settings called \"{}\"", name.str()));
            continue;
        }
        for (const auto& [setting, value] : *node.as_table()) {
            const std::string key = fmt::format("{}.{}", name.str(), setting.str());
            const auto known = table->second.find(std::string(setting.str()));
            if (known == table->second.end()) Unknown(path, value, fmt::format("setting called \"{}\"", key));
            else Take(key, known->second, value, path);
        }
    }
}

} // namespace

void Settings::Load(const std::string& path) {
    // Clearing first means that nothing from an earlier file survives, even when this one cannot
    // be read. If Take throws part of the way through, the entries before the bad one stay in the
    // map.
    values.clear();
    if (path.empty()) return;
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot read the settings file " + path);
    // Only parser errors are caught here. Those from Take already carry the path and line, and
    // pass through unchanged.
    try {
        Read(toml::parse(*text), path);
    } catch (const toml::parse_error& error) {
        // The parser's own message goes on to quote what it saw, which may be part of a secret.
        Malformed(path, error.source(), error.description().substr(0, error.description().find(", saw")));
    }
}

// A setting that is present but empty returns the empty text, not `otherwise`.
std::string Settings::Get(const std::string& key, const std::string& otherwise) {
    const auto found = values.find(key);
    return found == values.end() ? otherwise : found->second;
}

// A variable that is set but empty counts as unset, so the file's value is used. With neither, the
// result is empty.
std::string Settings::Secret(const std::string& key, const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : Get(key);
}

} // namespace chirpo
