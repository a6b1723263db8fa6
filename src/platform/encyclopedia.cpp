/*
 * Asks the encyclopedia service for an article and reduces its JSON answer to a few leading
 * paragraphs. Extract refuses to start while the busy flag is set, then holds the flag through the
 * request and lets Read check the body. Failures come back in the same string as the text,
 * beginning with "error: ".
 */
#include "platform/encyclopedia.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/http.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace chirpo::Encyclopedia {
namespace {

PerRun<bool> busy;

/// Clears the busy flag however the question ends.
struct Asking {
    Asking() { busy = true; }
    ~Asking() { busy = false; }
    Asking(const Asking&) = delete;
};

std::string Read(const std::string& body, int paragraphs) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    // Parsing without exceptions yields a discarded value for bad JSON, which fails the object
    // test here too.
    if (!answer.is_object() || !answer.contains("paragraphs") || !answer["paragraphs"].is_array())
        return "error: the answer is not an article";
    std::string text;
    for (const nlohmann::json& paragraph : answer["paragraphs"]) {
        // Paragraphs past the limit are not looked at, so a wrong type there does no harm. A limit
        // of 0 leaves the text empty and ends in the error below.
        if (paragraphs-- <= 0) break;
        if (!paragraph.is_string()) return "error: the answer is not an article";
        if (!text.empty()) text += '\n';
        text += paragraph.get<std::string>();
    }
    return text.empty() ? "error: the article has no introduction" : text;
}

} // namespace

bool IsBusy() { return busy; }

Routine Extract(std::string title, std::string language, int paragraphs, std::string& text) {
    if (busy) {
        text = "error: another question is under way";
        co_return;
    }
    // Made only after the busy check, since a refused question must not clear the flag of the one
    // under way.
    const Asking asking;
    const Http::Request request{.address =
                                    fmt::format("{}?title={}&lang={}&paragraphs={}", Http::AddressOf("encyclopedia"),
                                                Http::Encode(title), Http::Encode(language), paragraphs),
                                .seconds = 15,
                                .maxBytes = 256 << 10};
    Http::Response response;
    co_await Http::Send(request, response);
    if (!response.Ok()) {
        Log::Info("No encyclopedia text for {}: {}", title, response.error);
        text = "error: " + response.error;
        co_return;
    }
    text = Read(response.body, paragraphs);
}

} // namespace chirpo::Encyclopedia
