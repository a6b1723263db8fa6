#pragma once

#include <string>

/// The app's texts in each of its languages, looked up by term.
///
///     Localisation::Get("ConnectInternet", *PlayerPrefsKey::Locale);
///
/// The table is every JSON file in data/localisation, each of the form {"Term": {"en": "...", "fra": "..."}}, by the
/// app's language codes: "en", "zh", "fra", "de", "it", "jp" and "kor". A text missing in a language is the English
/// one, and a term missing altogether reads as the term itself, with a warning. Read once, on first use. Any thread.
namespace chirpo::Localisation {

std::string Get(const std::string& term, const std::string& language);
bool Has(const std::string& term);
/// "English", "Chinese", "French", "German", "Italian", "Japanese" or "Korean"; empty for an unknown code.
std::string LanguageName(const std::string& language);

} // namespace chirpo::Localisation
