/*
 * Holds the named RGB colours for art recipes and gathers six of the lively ones in kBrights, for
 * picking by index.
 */
#pragma once

#include "art/baker/book.h"
#include "engine/math/random.h"

namespace chirpo::art {

constexpr Color kCream = 0xFFF6E0, kInk = 0x6B4423, kSky = 0x5FD0F5, kGrass = 0x7CC84B, kSun = 0xFFC94A,
                kCoral = 0xFF7A66, kGrape = 0xB78CFF, kPink = 0xFF9EC4, kWood = 0xC98A4B, kLeaf = 0x4FB043,
                kRed = 0xE8402F;
inline constexpr std::array<Color, 6> kBrights{kCoral, kSun, kGrass, kSky, kGrape, kPink};

} // namespace chirpo::art
