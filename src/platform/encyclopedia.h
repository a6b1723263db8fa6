#pragma once

#include "engine/time/routine.h"

#include <string>

/// The opening of an encyclopedia article, for the picture cards. One question at a time:
///
///     std::string text;
///     if (!Encyclopedia::IsBusy()) co_await Encyclopedia::Extract("Apple", "en", 1, text);
///
/// The service is the `encyclopedia` address under `[services]`, asked with `?title=…&lang=…&paragraphs=…` and
/// answering `{"title": "Apple", "paragraphs": ["…", "…"]}`; without one, the texts in `data/encyclopedia.json` answer.
namespace chirpo::Encyclopedia {

/// A question is under way. It ends with its routine, also when that is stopped.
bool IsBusy();

/// Fills `text` with at most `paragraphs` leading paragraphs, joined by line breaks, or with a text that contains
/// "error" when there is no usable answer. A question asked while another is under way is answered at once with an
/// error.
Routine Extract(std::string title, std::string language, int paragraphs, std::string& text);

} // namespace chirpo::Encyclopedia
