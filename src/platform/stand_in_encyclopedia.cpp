// The encyclopedia, as far as the picture cards need it: the texts in data/encyclopedia.json, written for children.

#include "engine/base/assets.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

namespace chirpo::StandIns {
namespace {

const nlohmann::json& Articles() {
    static const nlohmann::json articles = nlohmann::json::parse(Assets::Read("data/encyclopedia.json"));
    return articles;
}

} // namespace

Http::Response Encyclopedia(const Http::Request& request) {
    const std::string title = Field(request.address, "title");
    const std::string language = Field(request.address, "lang");
    const nlohmann::json& articles = Articles();
    if (!articles.contains(language) || !articles[language].contains(title)) return {.status = 404};
    const nlohmann::json answer{{"title", title}, {"paragraphs", articles[language][title]}};
    return {.body = answer.dump()};
}

} // namespace chirpo::StandIns
