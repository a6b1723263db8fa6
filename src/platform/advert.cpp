/*
 * Makes adverts for the other pets from a fixed table and opens the store page that belongs to a
 * package id. An id must pass a character check before it is put into the configured link and
 * handed to the desktop; one that fails is logged as refused and nothing opens.
 */
#include "platform/advert.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/desktop.h"
#include "platform/product.h"
#include "platform/settings.h"

#include <algorithm>

namespace chirpo {
namespace {

struct Pitch {
    const char* pet;
    const char* body;
    Color color;
    std::array<const char*, 3> likes;
};

constexpr Pitch kPitches[] = {
    {"Cat", "Purrs when you stroke her!", 0xFF9EC4, {"🧶", "🐟", "🥛"}},
    {"Lion", "A big mane and a bigger heart!", 0x5FD0F5, {"👑", "🍖", "🌞"}},
    {"Seal", "Claps his flippers for you!", 0x4FA8F0, {"🐟", "🐚", "🏐"}},
    {"Bear", "Gives the best hugs!", 0x7CC84B, {"🍯", "🐝", "🍓"}},
    {"Poodle", "Fluffy, fancy and fun!", 0xB78CFF, {"🎀", "🧁", "🌸"}},
    {"Giraffe", "Can nearly lick the clouds!", 0x4FCFB0, {"🍃", "🍎", "🌈"}},
    {"Dalmatian", "Can you count all the spots?", 0xFF7A66, {"🚒", "🦴", "⚽"}},
    {"Basset", "All ears for what you say!", 0x7CC84B, {"🦴", "🌭", "🌼"}},
    {"Chihuahua", "Tiny paws, giant giggles!", 0xB78CFF, {"🌵", "🎈", "🍪"}},
    {"Labrador", "Always ready to play ball!", 0x5FD0F5, {"🎾", "🦴", "🛁"}},
};

} // namespace

std::vector<Advert> OtherPetAdverts() {
    std::vector<Advert> adverts;
    for (const Pitch& pitch : kPitches) {
        const std::string pet = pitch.pet;
        // A run about the Cat gets nine adverts, and a pet outside the table gets all ten. The
        // list is therefore never empty, which Serve relies on when it divides by its size.
        if (pet == Product::Pet()) continue;
        adverts.push_back({.pet = pet,
                           .packageId = "com.chirpo." + ToLower(pet),
                           .headline = "Chirpo " + pet,
                           .body = pitch.body,
                           .advertiser = "Chirpo",
                           .callToAction = "Get it",
                           .icon = "pets/" + pet + "_face",
                           .adChoices = "ℹ",
                           .images = {"pets/" + pet},
                           .likes = {pitch.likes.begin(), pitch.likes.end()},
                           .color = pitch.color});
    }
    return adverts;
}

bool IsPackageId(std::string_view text) {
    const auto allowed = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '.' || c == '_'); };
    // The first test refuses an empty id and one made of dots alone, which the character test by
    // itself would let through.
    return text.find_first_not_of('.') != text.npos && std::ranges::all_of(text, allowed);
}

std::string StoreLink(const std::string& packageId) {
    constexpr std::string_view kPlace = "{pkg}";
    std::string link = Settings::Get("links.store", "https://store.chirpo.example/{pkg}");
    const size_t at = link.find(kPlace);
    // Only the first placeholder is replaced. A configured link without one is taken as a prefix,
    // and the id is added at its end.
    return at == link.npos ? link + packageId : link.replace(at, kPlace.size(), packageId);
}

void OpenStorePage(const std::string& packageId) {
    if (IsPackageId(packageId)) Desktop::OpenLink(StoreLink(packageId));
    else Log::Warn("a store page was not opened: its package id is not valid");
}

} // namespace chirpo
