/*
 * Builds the table of ten pets, in which each entry states just what sets that animal apart and
 * leaves the rest to the defaults of Species. The entries use designated initialisers, so their
 * fields must keep the order in which Species declares them. Fur and accent have no default of
 * their own there, and each entry here sets both. The names are also keys: voices.cpp pairs the
 * same ten spellings with its throats, so a rename has to be made in both places.
 */
#include "art/recipes/pets/species.h"

namespace chirpo::art::pets {

// The table is built once, on the first call, and each caller shares it read-only until the
// program ends. A field left out can still follow another one: paws defaults to the pale of its
// own entry, so the Basset gets 0xFFFAF0 feet without saying so, while the Bear names its fur
// colour to avoid pale paws. Zero carries meaning as well, as in the Giraffe's noseSize, which
// leaves bare nostrils.
const std::vector<Species>& AllSpecies() {
    // clang-format off
    static const std::vector<Species> all{
        {.name = "Basset", .fur = 0xD08A48, .pale = 0xFFFAF0, .accent = 0x7E4526, .collar = 0x3FB86A,
         .ears = Ears::Long, .marks = Marks::Saddle,
         .girth = 1.06f, .cheeks = 0.39f, .muzzle = {0.215f, 0.145f, 0.2f}, .noseSize = 1.25f, .blaze = 0.055f},
        {.name = "Bear", .fur = 0xB87848, .pale = 0xF5D7A8, .accent = 0x7A4626, .paws = 0xB87848, .collar = 0x3FB8E8,
         .ears = Ears::Round, .tail = Tail::Stub, .neckwear = Neckwear::Scarf,
         .girth = 1.14f, .cheeks = 0.47f, .noseSize = 1.05f, .eyeSize = 0.9f, .sleepShape = 0},
        {.name = "Cat", .fur = 0xA9B3CC, .pale = 0xFFFAF2, .accent = 0x707B9E, .iris = 0x3DBB62, .nose = 0xFF8AA5,
         .collar = 0xFF6F9F, .ears = Ears::Pointed, .tail = Tail::Curled, .marks = Marks::Stripes,
         .girth = 0.95f, .cheeks = 0.47f, .muzzle = {0.15f, 0.115f, 0.11f}, .noseSize = 0.58f, .eyeSize = 1.06f,
         .whiskers = true, .lashes = true, .ruff = true},
        {.name = "Chihuahua", .fur = 0xEDBB88, .accent = 0xC08850, .iris = 0x7A4020, .collar = 0x22BDB4,
         .ears = Ears::Pointed, .earSize = 1.5f, .neckwear = Neckwear::Scarf,
         .girth = 0.84f, .headSize = 0.95f, .cheeks = 0.37f, .muzzle = {0.135f, 0.11f, 0.16f}, .noseSize = 0.7f,
         .eyeSize = 1.13f, .blaze = 0.04f},
        {.name = "Dalmatian", .fur = 0xFAF7F4, .pale = 0xFFFFFF, .accent = 0x3A3540, .iris = 0x3C9BE0,
         .ears = Ears::Floppy, .earSize = 0.92f, .marks = Marks::Spots,
         .girth = 0.95f, .cheeks = 0.41f, .muzzle = {0.17f, 0.13f, 0.19f}, .sleepShape = 7},
        {.name = "Giraffe", .fur = 0xFFD060, .pale = 0xFFEDC8, .accent = 0xCB7A32, .paws = 0x96592E, .nose = 0xB0703F,
         .collar = 0x4FBF60, .ears = Ears::Leaf, .tail = Tail::Tufted, .marks = Marks::Patches, .hair = Hair::Horns,
         .neckwear = Neckwear::Bow,
         .girth = 0.94f, .headSize = 0.84f, .neck = 0.3f, .cheeks = 0.38f, .muzzle = {0.25f, 0.16f, 0.22f},
         .noseSize = 0, .lashes = true, .hooves = true},
        {.name = "Labrador", .fur = 0xF2BC6C, .accent = 0xC9813A, .ears = Ears::Floppy, .hair = Hair::Tuft},
        {.name = "Lion", .fur = 0xFBBE50, .accent = 0xC85F26, .iris = 0xB8701C, .nose = 0x8A4532, .collar = 0x4A90E8,
         .ears = Ears::Round, .earSize = 0.85f, .tail = Tail::Tufted, .hair = Hair::Mane,
         .girth = 1.04f, .headSize = 0.94f, .muzzle = {0.185f, 0.13f, 0.14f}, .noseSize = 0.95f, .whiskers = true},
        {.name = "Poodle", .fur = 0xFFE6DE, .pale = 0xFFF8F2, .accent = 0xFFB0CE, .iris = 0x8A5CD8, .collar = 0xA070F0,
         .ears = Ears::Woolly, .tail = Tail::Pompom, .hair = Hair::Wool, .neckwear = Neckwear::Bow,
         .girth = 0.88f, .headSize = 0.95f, .cheeks = 0.39f, .muzzle = {0.14f, 0.115f, 0.18f}, .noseSize = 0.72f,
         .lashes = true, .sleepShape = 3},
        {.name = "Seal", .fur = 0xA6CBE6, .pale = 0xF6FBFF, .accent = 0x769FC4, .paws = 0x86AFD2, .iris = 0x35578E,
         .collar = kCoral, .tail = Tail::Fluke, .marks = Marks::Freckles, .neckwear = Neckwear::Bow,
         .girth = 1.16f, .cheeks = 0.45f, .muzzle = {0.19f, 0.12f, 0.13f}, .noseSize = 0.8f, .eyeSize = 1.04f,
         .whiskers = true, .flippers = true},
    };
    // clang-format on
    return all;
}

} // namespace chirpo::art::pets
