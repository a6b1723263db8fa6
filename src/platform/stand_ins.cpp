#include "platform/stand_ins.h"

namespace chirpo::StandIns {
namespace {

struct Service {
    std::string_view name;
    Http::Response (*answer)(const Http::Request&);
};

// clang-format off
constexpr Service kServices[] = {
    {"more_apps", MoreApps},
    {"cross_promotion", CrossPromotion},
    {"pictures", Pictures},
    {"recognition_upload", RecognitionUpload},
    {"speech_token", SpeechToken},
    {"speech_to_text", SpeechToText},
    {"synthesis", Synthesis},
    {"chat", Chat},
    {"plain_chat", PlainChat},
    {"encyclopedia", Encyclopedia},
};
// clang-format on

} // namespace

Http::Response Answer(const Http::Request& request) {
    const std::string name = request.address.substr(0, request.address.find_first_of("/?"));
    // The longest name that the address starts with: the plain chat's question follows its name directly.
    const Service* found = nullptr;
    // None of the present names begins another, so the length decides only once such a name is
    // added.
    for (const Service& service : kServices)
        if (request.address.starts_with(service.name) && (!found || service.name.size() > found->name.size()))
            found = &service;
    try {
        if (found) return found->answer(request);
    } catch (const std::exception& failure) {
        return {500, {}, failure.what()};
    }
    return {0, {}, "no address is set for " + name};
}

} // namespace chirpo::StandIns
