#include "platform/stand_ins.h"

namespace chirpo::StandIns {
namespace {

struct Service {
    std::string_view name;
    Http::Response (*answer)(const Http::Request&);
};

constexpr Service kServices[] = {
    {"more_apps", MoreApps},
    {"cross_promotion", CrossPromotion},
    {"pictures", Pictures},
    {"encyclopedia", Encyclopedia},
};

} // namespace

Http::Response Answer(const Http::Request& request) {
    const std::string name = request.address.substr(0, request.address.find_first_of("/?"));
    try {
        for (const Service& service : kServices)
            if (service.name == name) return service.answer(request);
    } catch (const std::exception& failure) {
        return {500, {}, failure.what()};
    }
    return {0, {}, "no address is set for " + name};
}

} // namespace chirpo::StandIns
