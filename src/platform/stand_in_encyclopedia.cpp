// The encyclopedia, as far as the picture cards need it: the texts in data/encyclopedia.json, written for children.

#include "engine/base/assets.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace chirpo::StandIns {
namespace {

const nlohmann::json& Articles() {
    static const nlohmann::json articles = nlohmann::json::parse(Assets::Read("data/encyclopedia.json"));
    return articles;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The article a title leads to, as the service finds it: its own, then one written in other capitals ("ice cream"),
/// then the singular's ("apples"). Null when there is none.
const nlohmann::json* Article(const nlohmann::json& edition, const std::string& title) {
    if (edition.contains(title)) return &edition[title];
    const std::string wanted = Lower(title);
    const std::string singular = wanted.ends_with('s') ? wanted.substr(0, wanted.size() - 1) : "";
    for (const std::string& form : {wanted, singular}) {
        if (form.empty()) continue;
        for (const auto& [name, article] : edition.items())
            if (Lower(name) == form) return &article;
    }
    return nullptr;
}

} // namespace

Http::Response Encyclopedia(const Http::Request& request) {
    const std::string title = Field(request.address, "title");
    const std::string language = Field(request.address, "lang");
    const nlohmann::json& articles = Articles();
    const nlohmann::json* article = articles.contains(language) ? Article(articles[language], title) : nullptr;
    if (!article) return {.status = 404};
    const nlohmann::json answer{{"title", title}, {"paragraphs", *article}};
    return {.body = answer.dump()};
}

} // namespace chirpo::StandIns
