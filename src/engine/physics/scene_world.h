#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"

#include <array>
#include <memory>

namespace chirpo {

/// Which layers pass through each other: none, until told otherwise.
class LayerTable {
public:
    LayerMask Ignored(int layer) const { return ignored_.at(layer); }

    void SetMeet(int first, int second, bool meet) {
        for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
            LayerMask& ignored = ignored_.at(layer);
            ignored = meet ? ignored & ~(1u << other) : ignored | 1u << other;
        }
    }

private:
    std::array<LayerMask, 32> ignored_{};
};

/// The scene's one physics world of a kind: made when the scene first needs it, and dropped with that scene.
template <class World> class SceneWorld {
public:
    static bool Exists() { return Slot() != nullptr; }

    static World& Get() {
        if (!Slot()) Slot() = std::make_unique<World>();
        return *Slot();
    }

    static void Replace(std::unique_ptr<World> world) { Slot() = std::move(world); }

private:
    static std::unique_ptr<World>& Slot() {
        static std::unique_ptr<World> world;
        [[maybe_unused]] static const auto kDropped = Scenes::Unloaded.Add([] { world.reset(); });
        return world;
    }
};

} // namespace chirpo
