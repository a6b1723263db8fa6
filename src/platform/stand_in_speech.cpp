// The speech services, as far as the device can stand in for them: recognition by its own recogniser.

#include "platform/recogniser.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace chirpo::StandIns {
namespace {

constexpr float kQuiet = 0.02f, kMargin = 0.3f;

/// The part of a recording between its first and last sound, with a little room on each side. A recording is mostly
/// the silence after the child let go, and the recogniser need not listen to that.
Samples Trimmed(const Samples& recording) {
    const auto loud = [](float sample) { return std::abs(sample) > kQuiet; };
    const auto first = std::ranges::find_if(recording.values, loud);
    if (first == recording.values.end()) return {.rate = recording.rate};
    const auto last = std::ranges::find_if(recording.values.rbegin(), recording.values.rend(), loud).base();
    const auto margin = static_cast<std::ptrdiff_t>(kMargin * recording.rate);
    const auto begin =
        recording.values.begin() + std::max<std::ptrdiff_t>(first - recording.values.begin() - margin, 0);
    const auto end = last + std::min<std::ptrdiff_t>(margin, recording.values.end() - last);
    return {.values = {begin, end}, .rate = recording.rate};
}

Http::Response Json(const nlohmann::json& body, int status = 200) { return {.status = status, .body = body.dump()}; }

} // namespace

std::string Heard(const Samples& recording) {
    const Samples speech = Trimmed(recording);
    return speech.values.empty() ? "" : Recogniser::Recognise(speech);
}

Http::Response RecognitionUpload(const Http::Request& request) {
    const std::optional<Samples> recording = Samples::Decode(request.body.value_or(""));
    if (!recording) return Json({{"error", "the body is no WAV file"}}, 400);
    return Json({{"text", Heard(*recording)}});
}

} // namespace chirpo::StandIns
