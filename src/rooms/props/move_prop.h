#pragma once

#include "core/pet/player_ani_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/time/tween.h"

namespace chirpo {

/// A prop that plays its own scripted part while the pet plays the big action that was animated for it:
///
///     auto& bone = room.AddChild("Bone").Add<MoveBone>();
///     bone.CurrentAniType = 3;
///     bone.ChildItem = AddModel(bone.Self(), "props/bone");
///
/// It starts on the pet's `MoveComplete` with `CurrentAniType`, and stops when another big action starts, when the pet
/// appears again (-1), or at its own end. Each step after the first is a timer named after the step, so cancelling
/// the component's timers stops every step still due. A prop that finds no pet stays idle.
///
/// Each species' props lie in a file of their own, such as `labrador_props.h`.
class MoveProp : public Component {
public:
    /// The avatar that it follows: an active one of the scene, taken when the component is created.
    Ref<PlayerAniController> playerControl;
    /// The big action, 1 to 5, that starts it.
    int CurrentAniType = 4;
    bool IsMove = false;
    /// Shown while the sequence runs.
    Ref<Node> ChildItem;
    /// The timed end, for the props that have one.
    float MoveTime = 10;

    void HandleMoveComplete(int e);
    virtual void StartMove() = 0;
    /// Ends the sequence and puts back what it changed. Also the timed end.
    virtual void HideChildItem() = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// The timers that a start sets besides the sequence's own chain.
    virtual void StartTimers() {}
    /// What a stop by another action looks at.
    virtual bool IsRunning() const { return IsMove; }
    /// Most props take the shown pet even if the scene named one; a few keep the one named.
    virtual bool KeepsGivenPet() const { return false; }

    /// The blend shape of the pet's face that opens its mouth.
    static constexpr int kMouthShape = 5;
    static constexpr Tween::PathOptions kCurved{.curved = true}, kStraight{.curved = false};

    static Tween& Linear(Tween& tween) { return tween.With(Ease::Linear); }
    /// Puts a node there at once, stopping its tweens.
    static void Place(Node& node, Vec3 at) {
        Tween::KillAll(node);
        node.SetPosition(at);
    }

    /// Shows `ChildItem` at `start` and sends it along `path` after `delay`; on arrival it hides and `held` shows.
    Tween& Throw(Vec3 start, const std::vector<Vec3>& path, float seconds, float delay, bool curved, Ref<Node> held);
    /// Puts a throw away wherever it is: `ChildItem` in flight, or `held`.
    void EndThrow(const Ref<Node>& held);

    static bool Shown(const Ref<Node>& node) { return node && node->IsActiveSelf(); }
    static void Show(const Ref<Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    }
};

/// The sounds of a prop's sequence, such as a ball's bounces, each at its time from the start of the action.
class MoveSounds : public MoveProp {
public:
    struct Cue {
        float at;
        SoundPtr sound;
        float volume = 1;
    };
    Ref<SoundSource> Source;
    std::vector<Cue> Cues;

    void StartMove() override;
    void HideChildItem() override { IsMove = false; }
};

} // namespace chirpo
