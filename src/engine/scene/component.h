#pragma once

#include "engine/base/signal.h"
#include "engine/time/routine.h"

#include <string>
#include <string_view>

namespace chirpo {

class Node;
class Collider;
struct Contact;

/// One behaviour of a node: public fields that a scene fills, and the callbacks below that it overrides.
///
///     class Spinner : public Component {
///     public:
///         float Speed = 90;
///     private:
///         void OnFrame() override { Self().Rotate({0, Speed * Time::Delta(), 0}); }
///     };
///
/// No callback runs until the scene or template that adds the component has returned. An exception in a callback is
/// logged with the node's path and the frame goes on.
class Component : public Object {
public:
    Node& Self() const { return *node_; }

    /// A disabled component is still created and keeps its timers and routines, but gets no start or frame callback.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Enabled, created and on an active node.
    bool IsLive() const { return live_; }

    /// Removes this component alone, at the frame's end.
    void Remove();

    /// Calls a method or a function once, after scaled seconds. Timers keep running on a deactivated node, may stack
    /// under one name, and never fire inside the call that made them.
    template <class F> void After(std::string_view name, float seconds, F call) { AddTimer(name, seconds, Wrap(call)); }
    template <class F> void Every(std::string_view name, float first, float period, F call) {
        AddRepeatingTimer(name, first, period, Wrap(call));
    }
    void CancelTimer(std::string_view name);
    void CancelTimers();
    bool HasTimer(std::string_view name) const;

    /// Runs a routine at once up to its first wait. It stops when the node is deactivated; on an inactive node it does
    /// not start.
    RoutineId Run(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines();
    bool IsRunning(RoutineId id) const;

    /// Answers a clip event, or a message sent to the node, by name. A function may take the message's text argument.
    template <class F> void Handle(std::string name, F handler) {
        if constexpr (std::is_invocable_v<F, const std::string&>) handlers_.push_back({std::move(name), handler});
        else handlers_.push_back({std::move(name), [call = Wrap(handler)](const std::string&) { call(); }});
    }

    std::string Describe() const override;

    // Contacts reach both sides after the physics step. The physics worlds call these.
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    /// Once, when the node is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame callback and after everything made with it has been created.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    enum Phase { PhysicsStep, Frame, Animate, LateFrame, Ik, PhaseCount };

    // In the order of a frame. A phase that is not overridden is not called again.
    virtual void OnPhysicsStep() { Skip(PhysicsStep); }
    virtual void OnFrame() { Skip(Frame); }
    virtual void OnAnimate() { Skip(Animate); }
    virtual void OnLateFrame() { Skip(LateFrame); }
    virtual void OnIk() { Skip(Ik); }

    void Skip(Phase phase) { skipped_ |= 1u << phase; }
    void AddTimer(std::string_view name, float seconds, Callback call);
    void AddRepeatingTimer(std::string_view name, float first, float period, Callback call);

    static Callback Wrap(Callback call) { return call; }
    template <class Derived, class Result> Callback Wrap(Result (Derived::*method)()) {
        return [self = static_cast<Derived*>(this), method] { (self->*method)(); };
    }

    struct Handler {
        std::string name;
        std::function<void(const std::string&)> call;
    };

    Node* node_ = nullptr;
    std::vector<Handler> handlers_;
    uint64_t order_ = 0;
    unsigned skipped_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool ranRoutines_ = false;
};

/// A component that keeps a list of its live instances, in the order they were enabled.
template <class T> class Listed : public Component {
public:
    static const std::vector<T*>& All() { return all_; }

protected:
    void OnEnable() override { all_.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(all_, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> all_;
};

} // namespace chirpo
