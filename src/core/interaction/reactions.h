#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"

namespace chirpo {

/// One thing that a room object does when it is tapped. Several collections may share one.
class Reaction : public Object {
public:
    virtual void Init() { SpecificInit(); }
    virtual void React(Component& /*host*/) { ImmediateReaction(); }
    virtual void ImmediateReaction() = 0;

protected:
    virtual void SpecificInit() {}
};

/// Acts after its delay, a frame later at least, unless the host's node has been switched off by then.
class DelayedReaction : public Reaction {
public:
    float delay = 0;

    void React(Component& host) override { host.Run(ReactLater()); }

private:
    Routine ReactLater();
};

class AnimationReaction : public DelayedReaction {
public:
    Ref<Animator> animator;
    std::string trigger;

    void ImmediateReaction() override { animator->SetTrigger(trigger); }
};

class BehaviourReaction : public DelayedReaction {
public:
    Ref<Component> behaviour;
    bool enabledState = false;

    void ImmediateReaction() override { behaviour->SetEnabled(enabledState); }
};

class SceneObjectReaction : public DelayedReaction {
public:
    Ref<Node> sceneObject;
    bool activeState = false;

    void ImmediateReaction() override { sceneObject->SetActive(activeState); }
};

/// The source does the waiting.
class AudioReaction : public Reaction {
public:
    Ref<SoundSource> audioSource;
    SoundPtr audioClip;
    float delay = 0;

    void ImmediateReaction() override;
};

/// Changes scene with no ad and no loading screen.
class SceneReaction : public Reaction {
public:
    std::string ToSceneName;

    void ImmediateReaction() override;
};

/// A list of reactions, run in order.
///
///     collection.Add<SceneReaction>().ToSceneName = "SceneKitchen";
class ReactionCollection : public Component {
public:
    std::vector<std::shared_ptr<Reaction>> reactions;

    template <class T> T& Add() { return static_cast<T&>(*reactions.emplace_back(std::make_shared<T>())); }
    void React();

private:
    void OnStart() override;
};

} // namespace chirpo
