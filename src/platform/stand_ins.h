#pragma once

#include "engine/audio/sound.h"
#include "platform/http.h"

/// The services that answer inside the process when a parent has set no address. They run off the main thread.
/// To add one, write its function and give it a line in the table of stand_ins.cpp.
namespace chirpo::StandIns {

/// The request's address starts with the service's name. One that has no stand-in fails as if it were unreachable.
Http::Response Answer(const Http::Request& request);

Http::Response MoreApps(const Http::Request& request);
Http::Response CrossPromotion(const Http::Request& request);
Http::Response Pictures(const Http::Request& request);
Http::Response Encyclopedia(const Http::Request& request);
Http::Response RecognitionUpload(const Http::Request& request);
Http::Response SpeechToken(const Http::Request& request);
Http::Response SpeechToText(const Http::Request& request);
/// "api/speech?text=...&lang=en-US".
Http::Response Synthesis(const Http::Request& request);
Http::Response Chat(const Http::Request& request);
/// The question follows the service's name in the address.
Http::Response PlainChat(const Http::Request& request);

/// A value of a query or a form, with "+" as a blank and %XX decoded.
std::string FormValue(std::string_view text);
/// The value of one field of a query, after any "?", or of a form; empty if it has none.
std::string Field(std::string_view query, std::string_view name);

/// The words in a recording, by the device's recogniser, its silences left out.
std::string Heard(const Samples& recording);

} // namespace chirpo::StandIns
