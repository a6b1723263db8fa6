/*
 * Owns both node roots and drives components from creation through start and phase callbacks to
 * destruction. Registered components wait in one queue until Sync creates them, then in a second
 * until StartPending starts them and adds them to the phase lists. Destruction calls back and
 * empties handles first; the memory goes to a graveyard, which EndFrame frees once the plain
 * pointers to it have left the lists.
 */
#include "engine/scene/world.h"

#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

#include <array>

namespace chirpo {
namespace {

struct State {
    std::unique_ptr<Node> scene, persistent;
    std::vector<Component*> all;
    std::array<std::vector<Component*>, World::Phase::PhaseCount> phases;
    std::vector<Ref<Component>> uncreated, unstarted, removals;
    std::vector<Ref<Node>> doomed, movedInStep;
    std::vector<std::unique_ptr<Object>> graveyard;
    uint64_t lastOrder = 0;
    /// Components younger than this are still being wired.
    uint64_t wiredUpTo = UINT64_MAX;
} world;

Node& RootIn(std::unique_ptr<Node>& root) {
    if (!root) root = std::make_unique<Node>();
    return *root;
}

} // namespace

Node& World::SceneRoot() { return RootIn(world.scene); }
Node& World::PersistentRoot() { return RootIn(world.persistent); }
const std::vector<Component*>& World::Components() { return world.all; }

void World::Register(Component& component) {
    component.order_ = ++world.lastOrder;
    world.all.push_back(&component);
    world.uncreated.push_back(component);
}

void World::Wire(const Callback& wire) {
    struct Hold {
        // If Wire starts at order 40, component 41 waits while 40 still syncs. A nested Wire
        // starting at 45 keeps the 40, so its end does not release the outer one's components.
        uint64_t outer = std::exchange(world.wiredUpTo, std::min(world.wiredUpTo, world.lastOrder));
        ~Hold() { world.wiredUpTo = outer; }
    } hold;
    wire();
}

void World::Sync(Node& subtree) {
    std::vector<Component*> components = subtree.ComponentsBelow(true);
    std::sort(components.begin(), components.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
    for (Component* component : components) Sync(*component);
}

void World::Sync(Component& c) {
    if (c.order_ > world.wiredUpTo || !c.IsAlive()) return;
    if (!c.created_ && c.node_->active_ && !c.dying_) {
        c.created_ = true;
        Guarded(&c, [&] { c.OnCreate(); });
    }
    if (!c.node_->active_) c.StopRoutines();
    // Worked out after OnCreate, which may have changed a switch; an unchanged result calls
    // nothing back.
    const bool live = c.created_ && c.enabled_ && c.node_->active_ && !c.dying_;
    if (live == c.live_) return;
    c.live_ = live;
    if (live && !c.started_) world.unstarted.push_back(c);
    Guarded(&c, [&] { live ? c.OnEnable() : c.OnDisable(); });
}

void World::CreatePending() {
    // Callbacks may register more components, which land in the emptied list and are taken by the
    // next round.
    while (!world.uncreated.empty())
        for (Component* component : std::exchange(world.uncreated, {}))
            if (component) Sync(*component);
}

void World::StartPending() {
    for (CreatePending(); !world.unstarted.empty(); CreatePending()) {
        for (Component* c : std::exchange(world.unstarted, {})) {
            // One switched off and on again before its start is queued twice, and one that is off
            // now is queued anew when it goes live.
            if (!c || !c->live_ || c->started_) continue;
            c->started_ = true;
            for (auto& phase : world.phases) phase.push_back(c);
            Guarded(c, [&] { c->OnStart(); });
        }
    }
}

void World::RunPhase(Phase phase) {
    constexpr void (Component::*kCallbacks[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                   &Component::OnAnimate, &Component::OnLateFrame, &Component::OnIk};
    const auto callback = kCallbacks[phase]; // named, since g++ 12's sanitizer miscompiles a call through the array
    // Starts come before the loop, because they append to the phase lists and would upset the
    // iteration.
    StartPending();
    bool anySkipped = false;
    for (Component* c : world.phases[phase]) {
        if (c->live_) Guarded(c, [&] { (c->*callback)(); });
        // Each phase has its own bit: a skipped_ of 2 drops a component from phase 1 only. As
        // components join the lists once, at their start, it does not come back.
        anySkipped |= c->skipped_ >> phase & 1;
    }
    if (anySkipped) std::erase_if(world.phases[phase], [phase](Component* c) { return c->skipped_ >> phase & 1; });
}

void World::DestroyLater(Node& node) { world.doomed.push_back(node); }
void World::RemoveLater(Component& component) { world.removals.push_back(component); }

void World::Finish(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    // With dying_ set, Sync turns a live component off, so OnDisable comes before OnDestroy.
    Sync(component);
    if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
}

void World::ExpireAll(Node& node) {
    node.dying_ = true;
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
    for (const auto& child : node.children_) ExpireAll(*child);
}

void World::DestroyNow(Node& node) {
    if (std::exchange(node.dying_, true)) return;
    node.RefreshActive();
    // The whole subtree is called back before ExpireAll empties its handles, so the callbacks can
    // still reach one another through them.
    for (Component* component : node.ComponentsBelow(true)) Finish(*component);
    ExpireAll(node);
    if (node.parent_) world.graveyard.push_back(node.Detach());
}

void World::EndFrame() {
    // OnDisable and OnDestroy may queue more destruction, so this repeats until both lists stay
    // empty.
    while (!world.doomed.empty() || !world.removals.empty()) {
        for (Node* node : std::exchange(world.doomed, {}))
            if (node) DestroyNow(*node);
        for (Component* component : std::exchange(world.removals, {})) {
            if (!component) continue;
            Finish(*component);
            component->Expire();
            auto& owners = component->node_->components_;
            for (auto& owner : owners)
                if (owner.get() == component) world.graveyard.push_back(std::move(owner));
            std::erase(owners, nullptr);
        }
    }
    Scheduler::Sweep();
    Tween::Sweep();
    if (world.graveyard.empty()) return;
    // A child may have been added to a node after its destruction; it goes with it.
    for (const auto& dead : world.graveyard)
        if (auto* node = dynamic_cast<Node*>(dead.get())) ExpireAll(*node);
    const auto isDead = [](Component* component) { return !component->IsAlive(); };
    std::erase_if(world.all, isDead);
    for (auto& phase : world.phases) std::erase_if(phase, isDead);
    // Exchanged first, so that a destructor adding to the graveyard meets a fresh list and not the
    // one being cleared.
    std::exchange(world.graveyard, {}).clear();
}

void World::ClearRoot(std::unique_ptr<Node>& root) {
    if (!root) return;
    DestroyNow(*root);
    world.graveyard.push_back(std::move(root));
    EndFrame();
}

void World::ClearScene() { ClearRoot(world.scene); }

void World::ClearAll() {
    // Callbacks during the clearing may call up a new root, so one pass may not be enough.
    while (world.scene || world.persistent) {
        ClearRoot(world.scene);
        ClearRoot(world.persistent);
    }
}

void World::MovedInStep(Node& node) {
    if (!node.stepStart_.position || !node.stepStart_.rotation) world.movedInStep.push_back(node);
}

void World::BeginPhysicsStep() {
    for (Node* node : world.movedInStep)
        if (node) node->stepStart_ = {};
    world.movedInStep.clear();
}

void World::Interpolated(const Callback& draw) {
    struct TruePose {
        Node* node;
        Vec3 position;
        Quat rotation;
    };
    std::vector<TruePose> poses;
    const float lead = Time::PhysicsLead();
    for (Node* node : world.movedInStep) {
        if (!node) continue;
        poses.push_back({node, node->position_, node->rotation_});
        // With a start of 2, a present 6 and a lead of 0.25, a coordinate is drawn at 3.
        if (node->stepStart_.position) node->position_ = Lerp(*node->stepStart_.position, node->position_, lead);
        if (node->stepStart_.rotation) node->rotation_ = Slerp(*node->stepStart_.rotation, node->rotation_, lead);
        node->Invalidate();
    }
    Guarded(nullptr, draw);
    // A node listed twice has an already blended pose saved in its later entry; going backwards
    // puts the true pose back last.
    for (auto pose = poses.rbegin(); pose != poses.rend(); ++pose) {
        pose->node->position_ = pose->position;
        pose->node->rotation_ = pose->rotation;
        pose->node->Invalidate();
    }
}

} // namespace chirpo
