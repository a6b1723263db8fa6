#include "rooms/ui_more_app.h"

#include "engine/base/text.h"
#include "platform/advert.h"
#include "platform/desktop.h"

#include <array>

namespace chirpo {
namespace {

struct FamilyApp {
    const char *animal, *icon;
    Color color;
};

/// The animals that have apps of their own, besides the pets.
constexpr std::array<FamilyApp, kAllApps - 9> kFamily{{
    {"Hare", "🐰", 0xFF9EC4},
    {"Bird", "🐦", 0x5FD0F5},
    {"Wolf", "🐺", 0xB78CFF},
    {"Squirrel", "🐿", 0xFF7A66},
    {"Horse", "🐴", 0xFFC94A},
    {"Cow", "🐮", 0x7CC84B},
    {"Pig", "🐷", 0xFF9EC4},
    {"Warthog", "🐗", 0xFFC94A},
}};

} // namespace

std::vector<OurApp> OurApps() {
    std::vector<OurApp> apps;
    for (const Advert& pet : OtherPetAdverts()) apps.push_back({pet.pet, pet.packageId, pet.icon, pet.color});
    for (const FamilyApp& app : kFamily) {
        apps.push_back({app.animal, "com.chirpo." + ToLower(app.animal), app.icon, app.color});
    }
    // A build whose pet is none of the ten has one more pet to list.
    if (apps.size() > kAllApps) apps.resize(kAllApps);
    return apps;
}

void OpenLinkNamed(const std::vector<std::string>& links, const std::string& ButtonName) {
    const int index = ParseInt(ButtonName).value_or(-1);
    if (index >= 0 && index < std::ssize(links)) Desktop::OpenLink(links[static_cast<size_t>(index)]);
}

} // namespace chirpo
