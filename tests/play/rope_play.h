#pragma once

#include "engine/render/camera.h"
#include "minigames/rope/pieces.h"
#include "minigames/rope/ropes.h"
#include "tests/support/play.h"

namespace chirpo::Rope {

/// Into the rope game by its tile in the hub.
inline void OpenRope(Driver& app) {
    app.UntilReachable("LoadSmallGames:GameRope", 3);
    app.Tap("LoadSmallGames:GameRope");
    app.UntilScene("GameRope", 2);
    app.Step(2);
}

/// A point of the level's plane on the screen.
inline Vec2 OnScreen(Vec2 at) { return Vec2(Camera::Main()->ToScreen({at.x, at.y, 0})); }

/// A finger's swipe across the level, a tenth of a second long.
inline void Swipe(Driver& app, Vec2 from, Vec2 to) { app.Drag(OnScreen(from), OnScreen(to), 0.1f); }

/// Where the ball and the cubes are.
struct Rest {
    std::vector<Vec3> places;

    bool SameAs(const Rest& other, float within = 0.02f) const {
        if (places.size() != other.places.size()) return false;
        for (size_t i = 0; i < places.size(); ++i)
            if (Distance(places[i], other.places[i]) > within) return false;
        return true;
    }
};

inline Rest Measure() {
    Rest rest;
    for (const PlayerController* ball : FindAll<PlayerController>()) rest.places.push_back(ball->Self().Position());
    for (const Cube* cube : FindAll<Cube>()) rest.places.push_back(cube->Self().Position());
    return rest;
}

} // namespace chirpo::Rope
