#pragma once

#include "engine/math/color.h"

#include <string>
#include <vector>

namespace chirpo {

/// What an ad says about one of the other Chirpo pets.
struct Advert {
    std::string pet, packageId;
    std::string headline, body, advertiser, callToAction;
    /// Names of baked pictures, or colour icons. Any may be missing.
    std::string icon, adChoices;
    std::vector<std::string> images;
    /// Colour icons of what this pet loves.
    std::vector<std::string> likes;
    Color color;
};

/// One for each pet but the one that this run is about.
std::vector<Advert> OtherPetAdverts();

/// Opens the store's page of an app. An id with anything but letters, digits, dots and underscores is refused.
void OpenStorePage(const std::string& packageId);
std::string StoreLink(const std::string& packageId);
bool IsPackageId(std::string_view text);

} // namespace chirpo
