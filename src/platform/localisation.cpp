/*
 * Merges the localisation files into one table from term to language to text, and answers lookups
 * from it. The table is built on the first call that needs it and never changes afterwards, so
 * lookups take no lock.
 */
#include "platform/localisation.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

#include <map>

namespace chirpo::Localisation {
namespace {

using Table = std::map<std::string, std::map<std::string, std::string>>;

const Table& Texts() {
    // Initialising a function's static is thread-safe: threads arriving during the first call wait
    // until the table is complete.
    static const Table table = [] {
        Table read;
        for (const std::string& file : Assets::List("data/localisation")) {
            const nlohmann::json texts = nlohmann::json::parse(Assets::Read(file + ".json"), nullptr, false);
            // A damaged file is logged and skipped, and the others still load.
            if (!texts.is_object()) {
                Log::Error("{}.json is no table of texts", file);
                continue;
            }
            // A term gets its entry only with its first string text, so none is left without a
            // language. Where two files give the same term and language, the one read later wins.
            for (const auto& [term, languages] : texts.items())
                if (languages.is_object())
                    for (const auto& [language, text] : languages.items())
                        if (text.is_string()) read[term][language] = text.get<std::string>();
        }
        return read;
    }();
    return table;
}

} // namespace

std::string Get(const std::string& term, const std::string& language) {
    const auto found = Texts().find(term);
    if (found == Texts().end()) {
        Log::Warn("no text for the term {}", term);
        return term;
    }
    // With "fra" asked and only "de" present, both tries fail and the term itself is returned,
    // here without a warning. An empty text counts as found.
    for (const std::string& tried : {language, std::string("en")})
        if (const auto text = found->second.find(tried); text != found->second.end()) return text->second;
    return term;
}

bool Has(const std::string& term) { return Texts().contains(term); }

std::string LanguageName(const std::string& language) {
    static const std::map<std::string, std::string> names = {{"en", "English"}, {"zh", "Chinese"}, {"fra", "French"},
                                                             {"de", "German"},  {"it", "Italian"}, {"jp", "Japanese"},
                                                             {"kor", "Korean"}};
    const auto found = names.find(language);
    return found == names.end() ? "" : found->second;
}

} // namespace chirpo::Localisation
