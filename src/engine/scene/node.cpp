/*
 * Keeps the tree of nodes: each owns its children and components, and points back to its parent.
 * Two values are derived from the parents and cached: active_, spread downwards at once when it
 * changes, and the world matrix, marked stale downwards and worked out again when asked for.
 * Changes to the tree, the active state or the local pose must go through the methods here to keep
 * both true. World is told of new components and of changes in activity.
 */
#include "engine/scene/node.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

#include <glm/ext/quaternion_geometric.hpp>

#include <stdexcept>

namespace chirpo {

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    World::Register(*component);
    return *components_.emplace_back(std::move(component));
}

std::vector<Component*> Node::Components() const {
    std::vector<Component*> all;
    for (const auto& component : components_) all.push_back(component.get());
    return all;
}

std::vector<Component*> Node::ComponentsBelow(bool inactiveToo) const {
    std::vector<Component*> found;
    Collect(found, inactiveToo);
    return found;
}

void Node::Collect(std::vector<Component*>& found, bool inactiveToo) const {
    for (const auto& component : components_) found.push_back(component.get());
    // The node's own components are taken even if it is inactive; the test applies only to the
    // children.
    for (const auto& child : children_)
        if (inactiveToo || child->activeSelf_) child->Collect(found, inactiveToo);
}

void Node::Send(std::string_view message, const std::string& argument) {
    for (Component* component : Components()) {
        // A handler may add handlers, deactivate the node or remove its component, so the list's
        // size and both states are checked on every turn. The call is copied because a growing
        // list would move it while it runs.
        for (size_t i = 0; i < component->handlers_.size() && active_ && component->IsAlive(); ++i) {
            if (component->handlers_[i].name != message) continue;
            Guarded(component, [&, call = component->handlers_[i].call] { call(argument); });
        }
    }
}

void Node::Broadcast(std::string_view message, const std::string& argument) {
    Send(message, argument);
    for (Node* child : Children()) child->Broadcast(message, argument);
}

Node& Node::AddChild(std::string name, Vec3 localPosition) {
    Node& child = *children_.emplace_back(std::make_unique<Node>());
    child.Name = std::move(name);
    child.parent_ = this;
    child.active_ = active_;
    child.position_ = localPosition;
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> all;
    for (const auto& child : children_) all.push_back(child.get());
    return all;
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->Name != path.substr(0, slash)) continue;
        // Siblings may share a name: if the first "arm" has no "hand", "arm/hand" is still looked
        // for in the next.
        if (Node* found = slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindBelow(std::string_view name) const {
    // Goes depth first, so a match deep inside the first child wins over a direct child that comes
    // later.
    for (const auto& child : children_)
        if (Node* found = child->Name == name ? child.get() : child->FindBelow(name)) return found;
    return nullptr;
}

Node& Node::Child(std::string_view pathOrName) const {
    if (Node* found = FindChild(pathOrName)) return *found;
    if (Node* found = FindBelow(pathOrName)) return *found;
    throw std::runtime_error(fmt::format("{} has no child {}", Path(), pathOrName));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Needs a parent. The returned pointer is the node's sole owner, so the caller must put it into a
// list and set parent_ again, or the node is deleted.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (!parent) parent = &World::SceneRoot();
    if (parent == parent_ || !parent_ || dying_) return;
    // Checked before anything changes, since a loop of parents would own itself and never end a
    // walk upwards.
    if (parent->IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    parent->children_.push_back(Detach());
    parent_ = parent;
    Invalidate();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // At a local scale of 1, WorldScale gives what the new parents contribute. For a former
        // world scale of 3 under a parent scaled by 2, that is 2, so the local scale becomes 1.5.
        // The floor avoids dividing by zero under a flattened parent.
        SetScale(1);
        SetScale(scale / glm::max(WorldScale(), Vec3(1e-6f)));
    }
    // The stored start of the step was local to the old parent and means nothing under the new
    // one.
    stepStart_ = {};
    RefreshActive();
}

int Node::SiblingIndex() const {
    int index = 0;
    while (parent_ && parent_->children_[index].get() != this) ++index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    if (!parent) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts without this node: of three siblings two are left here, so 9 is held to 2
    // and puts it last.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent_ = parent;
}

void Node::SetLayerOfAll(int layer) {
    Layer = layer;
    for (const auto& child : children_) child->SetLayerOfAll(layer);
}

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + Name : Name; }

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Node::RefreshActive() {
    if (active_ == (activeSelf_ && !dying_ && (!parent_ || parent_->active_))) return;
    // The whole branch has its new state before World hears of it, in a single call for the
    // topmost node.
    SpreadActive();
    World::Sync(*this);
}

void Node::SpreadActive() {
    active_ = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    for (const auto& child : children_) child->SpreadActive();
}

void Node::Destroy(float delay) {
    if (delay <= 0) World::DestroyLater(*this);
    else Scheduler::AddTimer(*this, "Destroy", delay, std::nullopt, [this] { Destroy(); });
}

void Node::DestroyNow() { World::DestroyNow(*this); }

void Node::DestroyChildren() {
    for (Node* child : Children()) child->DestroyNow();
}

void Node::MakePersistent() { SetParent(&World::PersistentRoot()); }

void Node::Invalidate() {
    // Below a stale node all are stale already, because Matrix refreshes the parents before it
    // clears a child's mark. The walk can therefore stop here, and repeated moves cost little.
    if (std::exchange(stale_, true)) return;
    for (const auto& child : children_) child->Invalidate();
}

void Node::SetLocalPosition(Vec3 position) {
    if (position == position_) return;
    // The first move in a physics step stores the old position and reports the node; later ones
    // leave that start alone. A move outside a step drops it.
    if (!Time::InPhysicsStep()) {
        stepStart_.position.reset();
    } else if (!stepStart_.position) {
        stepStart_.position = position_;
        World::MovedInStep(*this);
    }
    position_ = position;
    Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    if (!Time::InPhysicsStep()) {
        stepStart_.rotation.reset();
    } else if (!stepStart_.rotation) {
        // Kept apart from the position's start, so a node that both moves and turns in a step can
        // be reported twice.
        stepStart_.rotation = rotation_;
        World::MovedInStep(*this);
    }
    rotation_ = glm::normalize(rotation);
    Invalidate();
}

void Node::SetScale(Vec3 scale) {
    scale_ = scale;
    Invalidate();
}

const Mat4& Node::Matrix() const {
    if (stale_) {
        matrix_ = Compose(position_, rotation_, scale_);
        if (parent_) matrix_ = parent_->Matrix() * matrix_;
        stale_ = false;
    }
    return matrix_;
}

Vec3 Node::WorldScale() const {
    const Mat4& m = Matrix();
    // Lengths carry no sign, so a scale of -2 reads as 2.
    return {Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))};
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    // A point at the node's own position gives no direction to look in, so the rotation stays.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

} // namespace chirpo
