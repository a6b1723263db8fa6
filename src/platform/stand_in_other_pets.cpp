// The maker's server, as far as the more-apps page and the cross-promotion pop-up need it.

#include "engine/base/assets.h"
#include "engine/render/bitmap.h"
#include "platform/advert.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

namespace chirpo::StandIns {
namespace {

// Shared by the descriptors, which add one to the pet's name, and by Pictures, which looks for the
// same ending in the address.
constexpr const char *kIcon = "_icon", *kPoster = "_poster";

// Both pages get the same fields and differ only in the ending of the picture's name. Without any
// advert "games" is null, since the value becomes an array at the first push.
Http::Response Descriptor(const char* pictureKind) {
    nlohmann::json games;
    for (const Advert& advert : OtherPetAdverts())
        games.push_back({{"name", advert.headline}, {"icon", advert.pet + pictureKind}, {"pkg", advert.packageId}});
    const nlohmann::json descriptor{{"Version", 1}, {"games", games}};
    return {.body = descriptor.dump(2)};
}

/// A baked picture in front of a sunburst.
Http::Response Portrait(const std::string& picture, Color color, int side) {
    const std::optional<Bitmap> pet = Bitmap::Decode(ReadFile(Assets::PathOf(picture + ".png")).value_or(""));
    if (!pet) return {.status = 404};
    Bitmap card(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 out = Vec2(x, y) / static_cast<float>(side) - 0.5f;
            // The sine runs through twelve waves around the centre, which gives twelve rays; the
            // narrow step around zero softens their edges.
            const float ray = SmoothStep(-0.08f, 0.08f, std::sin(std::atan2(out.y, out.x) * 12));
            card.Set(x, y, color.Lighter(0.6f * SmoothStep(0.7f, 0, glm::length(out))).Lighter(0.2f * ray));
        }
    }
    // The longer side fills nine tenths of the card and the other keeps the proportion. On a card
    // of 208 the room is 187, so a picture of 400 by 200 becomes 187 by 93. Multiplying before
    // dividing keeps the whole-number ratio from falling to zero.
    const int longest = std::max(pet->width, pet->height), room = side * 9 / 10;
    const Bitmap fitted = pet->Resized(pet->width * room / longest, pet->height * room / longest);
    for (int y = 0; y < fitted.height; ++y)
        for (int x = 0; x < fitted.width; ++x)
            card.Blend(x + (side - fitted.width) / 2, y + (side - fitted.height) / 2, fitted.At(x, y));
    return {.body = card.EncodeJpeg(95)};
}

} // namespace

Http::Response MoreApps(const Http::Request&) { return Descriptor(kIcon); }
Http::Response CrossPromotion(const Http::Request&) { return Descriptor(kPoster); }

// The address must match to its end. A poster takes the first of the advert's images, so each
// advert needs at least one.
Http::Response Pictures(const Http::Request& request) {
    for (const Advert& advert : OtherPetAdverts()) {
        const std::string path = "pictures/image/" + advert.pet;
        if (request.address == path + kIcon) return Portrait(advert.icon, advert.color, 208);
        if (request.address == path + kPoster) return Portrait(advert.images.front(), advert.color, 540);
    }
    return {.status = 404};
}

} // namespace chirpo::StandIns
