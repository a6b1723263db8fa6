// The encyclopedia, as far as the picture cards need it: the texts in data/encyclopedia.json, written for children.

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace chirpo::StandIns {
namespace {

/// By language, then by title. A damaged file is named once and answers nothing.
const nlohmann::json& Articles() {
    static const nlohmann::json articles = [] {
        constexpr const char* kFile = "data/encyclopedia.json";
        nlohmann::json read = nlohmann::json::parse(Assets::Read(kFile), nullptr, false);
        const bool sound =
            read.is_object() && std::ranges::all_of(read, [](const nlohmann::json& edition) {
                return edition.is_object() && std::ranges::all_of(edition, [](const nlohmann::json& article) {
                           return article.is_array() && std::ranges::all_of(article, &nlohmann::json::is_string);
                       });
            });
        if (sound) return read;
        Log::Error("the encyclopedia {} is damaged", Assets::PathOf(kFile));
        return nlohmann::json::object();
    }();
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
