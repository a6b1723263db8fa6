/*
 * Reuses copies of a template by switching their nodes off and on instead of destroying and
 * rebuilding them. A copy whose own active switch is off counts as resting, so no separate free
 * list is kept. A lease number ties a delayed return to the taking it was made for.
 */
#include "engine/scene/node_pool.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace chirpo {

void NodePool::OnCreate() {
    for (int i = 0; i < initialSize_; ++i) Build({}, {}).node->SetActive(false);
}

NodePool::Copy& NodePool::Build(std::optional<Vec3> position, std::optional<Quat> rotation) {
    Node& node = Spawn(make_, &Self(), position, rotation);
    return copies_.emplace_back(Copy{.node = node});
}

NodePool::Copy* NodePool::Find(const Node& node) {
    const auto found = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.node == &node; });
    return found == copies_.end() ? nullptr : &*found;
}

Node& NodePool::Take(Vec3 position, std::optional<Quat> rotation) {
    // Emptied handles go first, since the search below dereferences the ones it tests.
    std::erase_if(copies_, [](const Copy& copy) { return !copy.node; });
    const auto resting =
        std::find_if(copies_.begin(), copies_.end(), [](const Copy& copy) { return !copy.node->IsActiveSelf(); });
    if (resting == copies_.end()) return *Build(position, rotation).node;
    Node& node = *resting->node;
    // A delayed return made at lease 0 does nothing once a new taking has raised it to 1.
    ++resting->lease;
    // The pose is set before activation, so that enable callbacks already see the new place.
    node.SetPosition(position);
    if (rotation) node.SetRotation(*rotation);
    node.SetActive(true);
    return node;
}

void NodePool::Return(Node& node, float delay) {
    Copy* copy = Find(node);
    if (!copy) return Log::Warn("{}: {} is not one of this pool's copies", Self().Path(), node.Path());
    if (delay <= 0) return node.SetActive(false);
    // A copy returned early and taken again meanwhile is not hidden under its new taker.
    After("Return", delay, [this, target = Ref<Node>(node), lease = copy->lease] {
        // Searched again, because copies_ may have reallocated since and a kept pointer would
        // dangle.
        Copy* now = target ? Find(*target) : nullptr;
        if (now && now->lease == lease) target->SetActive(false);
    });
}

int NodePool::Made() const {
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [](const Copy& c) { return c.node; }));
}

int NodePool::Resting() const {
    return static_cast<int>(
        std::count_if(copies_.begin(), copies_.end(), [](const Copy& c) { return c.node && !c.node->IsActiveSelf(); }));
}

} // namespace chirpo
