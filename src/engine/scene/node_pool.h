#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

#include <optional>
#include <vector>

namespace chirpo {

/// Keeps the run-time copies of one template for use again, for what a scene shows and puts away over and over: a
/// puff of smoke, a one-shot sound in the world. The copies are children of the pool's node, which names the pool.
///
///     NodePool& puffs = scene.AddChild("Puffs").Add<NodePool>(MakePuff, 4);
///     Node& puff = puffs.Take(at);    // a resting copy, shown afresh at `at`, or a new one when all are out
///     puffs.Return(puff, 1);          // hidden again a second later
///
/// A copy rests deactivated, so its particles, sounds, routines and colliders stop as they would anywhere else;
/// `Take` activates it again, and its components get their enable callbacks as a fresh copy would. Whatever else a
/// copy changed about itself stays changed: a taker that changes a copy sets it anew each time. Copies go with the
/// pool's node; a copy destroyed by someone else is forgotten.
class NodePool : public Component {
public:
    /// `initialSize` copies are built, hidden, as the pool is created.
    explicit NodePool(Template make, int initialSize = 0) : make_(std::move(make)), initialSize_(initialSize) {}

    /// Made as it is taken if none is resting; a new copy starts after the caller returns, as a spawned one would.
    Node& Take(Vec3 position, std::optional<Quat> rotation = {});
    /// Hides a copy of this pool, now or after scaled seconds; anything else is refused with a warning.
    void Return(Node& copy, float delay = 0);

    int Made() const;
    int Resting() const;

private:
    struct Copy {
        Ref<Node> node;
        /// Counts its takings, so that a late return of an earlier one leaves it be.
        int lease = 0;
    };

    void OnCreate() override;
    Copy& Build(std::optional<Vec3> position, std::optional<Quat> rotation);
    Copy* Find(const Node& node);

    Template make_;
    int initialSize_;
    std::vector<Copy> copies_;
};

} // namespace chirpo
