// The speech services, as far as the device can stand in for them: recognition by its own recogniser, and speech by
// its own voice.

#include "platform/digest.h"
#include "platform/recogniser.h"
#include "platform/speech_level.h"
#include "platform/speech_synthesis.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace chirpo::StandIns {
namespace {

// Seconds kept before the first loud window and after the last.
constexpr float kMargin = 0.3f;

/// The part of a recording between its first and last speech, with a little room on each side. A recording is mostly
/// the silence, or the room's noise, around what the child said, and the recogniser need not listen to that.
Samples Trimmed(const Samples& recording) {
    const std::span<const float> all = recording.values;
    const float level = SpeechLevel::OfRecording(all, recording.rate);
    const auto window = static_cast<size_t>(SpeechLevel::kWindowSeconds * static_cast<float>(recording.rate));
    std::optional<size_t> first;
    size_t last = 0;
    // Only whole windows are measured, so a shorter tail counts as silence unless the margin
    // reaches it. A window of zero samples would never advance, hence the check.
    for (size_t at = 0; window > 0 && at + window <= all.size(); at += window) {
        if (SpeechLevel::Rms(all.subspan(at, window)) < level) continue;
        if (!first) first = at;
        last = at + window;
    }
    // Nothing reached the level: the samples stay empty, which Heard takes as no words.
    if (!first) return {.rate = recording.rate};
    const auto margin = static_cast<size_t>(kMargin * static_cast<float>(recording.rate));
    // Compared before subtracting, because an unsigned difference below zero would wrap. At a rate
    // of 16000 the margin is 4800 samples, so speech from 8000 to 24000 is cut out as 3200 to
    // 28800.
    const size_t begin = *first > margin ? *first - margin : 0, end = std::min(all.size(), last + margin);
    return {
        .values = {all.begin() + static_cast<std::ptrdiff_t>(begin), all.begin() + static_cast<std::ptrdiff_t>(end)},
        .rate = recording.rate};
}

Http::Response Json(const nlohmann::json& body, int status = 200) { return {.status = status, .body = body.dump()}; }

} // namespace

// Walks the pairs between "&" signs and returns the first match, decoded. The "=" must follow the
// name directly, so "lang" does not match "language=en". Without a "?" the whole text is searched,
// which is how a form's body is read.
std::string Field(std::string_view query, std::string_view name) {
    query = query.substr(query.find('?') == std::string_view::npos ? 0 : query.find('?') + 1);
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=')
            return FormValue(pair.substr(name.size() + 1));
        // Drops the pair and its "&": "text=hi&lang=en" loses 8 characters and leaves "lang=en".
        // The minimum covers the last pair, which has no "&" after it.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
    }
    return "";
}

std::string FormValue(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it stays as it is, so "100%" is unchanged, while
        // "%41" becomes "A". Each code yields one byte, so a character of several bytes is put
        // together over several rounds.
        if (text[i] == '+') decoded += ' ';
        else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) && std::isxdigit(text[i + 2]))
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)), i += 2;
        else decoded += text[i];
    }
    return decoded;
}

// A recording without speech is answered here and never reaches the recogniser, which otherwise
// gets both the trimmed part and the whole recording.
std::string Heard(const Samples& recording) {
    const Samples speech = Trimmed(recording);
    return speech.values.empty() ? "" : Recogniser::Recognise(speech, Recogniser::Heed::Anything, &recording);
}

// A missing body is treated like an empty one. A recording in which nothing is heard still
// succeeds, with an empty "text".
Http::Response RecognitionUpload(const Http::Request& request) {
    const std::optional<Samples> recording = Samples::Decode(request.body.value_or(""));
    if (!recording) return Json({{"error", "the body is no WAV file"}}, 400);
    return Json({{"text", Heard(*recording)}});
}

Http::Response SpeechToken(const Http::Request& request) {
    if (Field(request.body.value_or(""), "grant_type") != "client_credentials")
        return Json({{"error", "unsupported_grant_type"}}, 400);
    return Json({{"access_token", "offline"}, {"expires_in", 2592000}});
}

Http::Response SpeechToText(const Http::Request& request) {
    nlohmann::json asked = nlohmann::json::parse(request.body.value_or(""), nullptr, false);
    // Failures keep the status 200 and tell the reason in "err_no", so a caller has to read the
    // body.
    const auto failure = [](int number, const char* message) {
        return Json({{"err_no", number}, {"err_msg", message}});
    };
    // The value is not const, so looking up a missing key adds a null, which then fails its type
    // check. The object check has to come first, since a string key does not work on an array or a
    // number.
    if (!asked.is_object() || !asked["speech"].is_string() || !asked["rate"].is_number_integer())
        return failure(3300, "input param error.");
    const std::optional<std::string> pcm = FromBase64(asked["speech"].get<std::string>());
    const int rate = asked["rate"].get<int>();
    if (!pcm || rate < 4000 || rate > 48000) return failure(3300, "input param error.");
    // Heard at the rate the request declares, as a server would.
    Samples recording{.rate = rate};
    // Two bytes make a signed sample, the low one first: 00 C0 is -16384, which becomes -0.5. An
    // odd byte at the end is dropped.
    for (size_t i = 0; i + 1 < pcm->size(); i += 2)
        recording.values.push_back(static_cast<int16_t>(static_cast<unsigned char>((*pcm)[i]) |
                                                        static_cast<unsigned char>((*pcm)[i + 1]) << 8) /
                                   32768.f);
    const std::string words = Heard(recording);
    if (words.empty()) return failure(3301, "speech quality error.");
    return Json({{"err_no", 0}, {"err_msg", "success."}, {"result", {words}}});
}

Http::Response Synthesis(const Http::Request& request) {
    const std::string text = Field(request.address, "text"), language = Field(request.address, "lang");
    if (text.empty()) return {.status = 400};
    // Only two voices are chosen here: "zh-CN" speaks Chinese, and every other language, also a
    // missing one, English.
    const Samples speech = SpeechSynthesis::Speak(text, language.starts_with("zh") ? "zh" : "en");
    if (speech.values.empty()) return {.status = 500};
    return {.body = speech.EncodeWav()};
}

} // namespace chirpo::StandIns
