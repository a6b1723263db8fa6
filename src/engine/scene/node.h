#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <memory>
#include <string>
#include <vector>

namespace chirpo {

/// A named place in the scene, with children and components.
///
///     Node& lamp = room.AddChild("Lamp", {1.2f, 0.9f, 2});
///     lamp.Add<Spinner>().Speed = 30;
///
/// The tree owns its nodes. A destroyed node's memory lasts until the frame's end, so a plain pointer is good within a
/// frame; across frames keep a `Ref<Node>`.
class Node final : public Object {
public:
    std::string Name;
    std::string Tag;
    int Layer = 0;

    /// What the pointer does to a collider on this node, even under a widget. The pressed node keeps the pointer until
    /// it is released. A click is a release over the same node with no drag in between.
    Signal<> Pressed, Clicked, DragBegan, Dragged, DragEnded, Released;

    // Components.

    template <class T, class... Args> T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T> T* Get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// As `Get`, for a component that must be there.
    template <class T> T& Need() const { return *Ref<T>(Get<T>()); }
    /// This node first, then its ancestors.
    template <class T> T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// This node first, then its descendants, depth first; inactive ones only if asked for.
    template <class T> std::vector<T*> AllInChildren(bool inactiveToo = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(inactiveToo))
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }
    template <class T> T* GetInChildren(bool inactiveToo = false) const {
        for (Component* component : ComponentsBelow(inactiveToo))
            if (auto* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }
    std::vector<Component*> Components() const;

    /// Calls the handlers of that name on this node, or on it and its active descendants. None is no error.
    void Send(std::string_view message, const std::string& argument = {});
    void Broadcast(std::string_view message, const std::string& argument = {});

    // The tree.

    Node& AddChild(std::string name, Vec3 localPosition = {});
    /// A top-level node's parent is the scene's root.
    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& ChildAt(int index) const { return *children_.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// By a path such as "Arm/Hand", inactive nodes included.
    Node* FindChild(std::string_view path) const;
    /// By name at any depth, inactive nodes included.
    Node* FindBelow(std::string_view name) const;
    /// A node that must be there, by path or else by name at any depth.
    Node& Child(std::string_view pathOrName) const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// Null is the scene's root.
    void SetParent(Node* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones; an index past the end means last.
    void SetSiblingIndex(int index);
    void SetLayerOfAll(int layer);
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    // Life.

    /// Calls back before it returns.
    void SetActive(bool active);
    /// Switched on, as are all its ancestors.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    /// At the end of the frame in which the scaled delay ends.
    void Destroy(float delay = 0);
    /// Calls back and empties handles now.
    void DestroyNow();
    void DestroyChildren();
    /// Lifts the node out of its scene, so that it survives scene changes.
    void MakePersistent();

    // Pose. The plain names are in world space.

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    Vec3 Scale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

    const Mat4& Matrix() const;
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(Matrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return TransformPoint(Inverse(Matrix()), worldPoint); }

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp);

private:
    friend class World;

    /// The local pose before the last physics step, from which drawing interpolates.
    struct StepStart {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
    };

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow(bool inactiveToo) const;
    void Collect(std::vector<Component*>& found, bool inactiveToo) const;
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive();
    void Invalidate();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_;
    Quat rotation_;
    Vec3 scale_{1};
    StepStart stepStart_;
    mutable Mat4 matrix_;
    mutable bool stale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool dying_ = false;
};

} // namespace chirpo
