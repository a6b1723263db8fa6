#pragma once

#include "engine/audio/sound_source.h"
#include "minigames/rope/levels.h"

namespace chirpo::Rope {

/// The scene's sound sources that the pieces of every level play on, so that the sound switch mutes them all.
struct LevelSounds {
    Ref<SoundSource> hit, boom, spring, caught;
};

/// Ball, ropes, cubes and pieces of one level under `parent`, with their looks and the play area's border.
Node& BuildLevel(Node& parent, const LevelPlan& plan, const LevelSounds& sounds);

/// The ball's radius and the side of a cube, in the level's units.
inline constexpr float kBallRadius = 0.5f, kCubeSide = 1;

} // namespace chirpo::Rope
