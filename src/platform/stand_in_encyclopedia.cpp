// The encyclopedia, as far as the picture cards need it: the texts in data/encyclopedia.json, written for children.

#include "engine/base/assets.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

namespace chirpo::StandIns {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else decoded += text[i] == '+' ? ' ' : text[i];
    }
    return decoded;
}

std::string QueryValue(std::string_view address, std::string_view key) {
    const size_t query = address.find('?');
    if (query == address.npos) return {};
    for (std::string_view rest = address.substr(query + 1); !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        if (pair.starts_with(key) && pair.size() > key.size() && pair[key.size()] == '=')
            return Decode(pair.substr(key.size() + 1));
    }
    return {};
}

const nlohmann::json& Articles() {
    static const nlohmann::json articles = nlohmann::json::parse(Assets::Read("data/encyclopedia.json"));
    return articles;
}

} // namespace

Http::Response Encyclopedia(const Http::Request& request) {
    const std::string title = QueryValue(request.address, "title");
    const std::string language = QueryValue(request.address, "lang");
    const nlohmann::json& articles = Articles();
    if (!articles.contains(language) || !articles[language].contains(title)) return {.status = 404};
    const nlohmann::json answer{{"title", title}, {"paragraphs", articles[language][title]}};
    return {.body = answer.dump()};
}

} // namespace chirpo::StandIns
