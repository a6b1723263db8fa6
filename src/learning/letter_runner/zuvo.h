#pragma once

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "learning/letter_runner/equations.h"

#include <functional>

/// The runner's small toolkit for its scene objects: an action that a scene configures instead of writing a component,
/// a tween with the runner's easing curves, random helpers and a fade-in.
namespace chirpo::Runner {

/// The runner's scene-wide notifications. Only `ZuvoActionCall` has listeners: the action components.
struct ZuvoEvents {
    static inline Signal<> showVideo, showAds, CheckIfVideoAvailable, silentScoreUpload, showRewardedCoinPanel;
    /// Carries a name, which an action component waits for (see `ZuvoAction::ScriptName`).
    static inline Signal<const std::string&> ZuvoActionCall;
};

/// One configurable reaction: when something happens to its node, after a delay, it does one task to a target or
/// invokes its listeners.
///
///     ZuvoAction& pop = pill.Add<ZuvoAction>();
///     pop.SelectionState = ZuvoAction::ActionState::ScriptCall;
///     pop.ScriptName = "projectileTween";
///     pop.SelectionActionType = ZuvoAction::ActionType::EventList;
///     pop.Events.push_back([&tween] { tween.Replay(); });
///
/// A contact only counts when the other object matches `SelectedObject`; it then becomes `Target`. The sound, coin and
/// score tasks do nothing.
class ZuvoAction : public Component {
public:
    enum class ActionState {
        OnEnabled,
        OnDisabled,
        TriggerEnter,
        TriggerExit,
        CollisionEnter,
        CollisionExit,
        ScriptCall
    };
    enum class ActionType { GameEvents, EventList };
    enum class OtherObject { AnyOne, SpecifiedName, SpecifiedTag };
    enum class TaskType {
        Activate,
        Deactivate,
        SendMessage,
        BroadCastMessage,
        ZuvoActionScriptCall,
        DestroyThisObject,
        DestroyTarget,
        PlaySingleShotSound,
        PlayLoopSound,
        StopLoopSound,
        AddCoins,
        AddScore,
        SetPosition,
        SetRotation,
        SetScale,
        SetTransfrom,
        Translate,
        Rotate
    };
    enum class TargetFindMedhtod { thisObject, byCollision, byTriggered, byTag, byName };

    Ref<Node> Target;
    ActionState SelectionState = ActionState::OnEnabled;
    ActionType SelectionActionType = ActionType::GameEvents;
    OtherObject SelectedObject = OtherObject::AnyOne;
    std::string ScriptName = "Empty";
    TaskType selectedTask = TaskType::Activate;
    float DelayInAction = 0;
    TargetFindMedhtod findMethod = TargetFindMedhtod::thisObject;
    float value = 0;
    std::string functionName, otherObjectName;
    std::vector<Callback> Events;
    bool isLocal = false;
    Vec3 position, rotation, Scale{1};

    /// What the trigger leads to, at once: the listeners, or the task.
    void Perform();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override { Contact(ActionState::TriggerEnter, other.Self()); }
    void OnTriggerExit(Collider& other) override { Contact(ActionState::TriggerExit, other.Self()); }
    void OnCollisionEnter(const chirpo::Contact& contact) override;
    void OnCollisionExit(const chirpo::Contact& contact) override;

    void Contact(ActionState state, Node& other);
    void Trigger();
    Node* FindTarget() const;
    void RunTask(Node& target);
};

/// Moves its node's position or scale from `tweenBegin` to `tweenFinish` along an easing curve, repeats or loops, then
/// sends `functionName` to its receiver once. Re-enabling it starts it again.
///
///     ZuvoTweener& drop = count.Add<ZuvoTweener>();
///     drop.selectedType = ZuvoTweener::TweenerType::Scale;
///     drop.tweenBegin = Vec3(6), drop.tweenFinish = Vec3(1);
///     drop.functionName = "tweenPunch";     // answered by the count-down on the same node
///
/// With `UseSlidersForPosition`, positions are shares of the 720 × 1280 screen, times `OutX` and `OutY`.
class ZuvoTweener : public Component {
public:
    enum class TweenerType { Position, Scale };
    using Ease = Equations::Ease;
    static constexpr Vec2 kScreen{720, 1280};

    TweenerType selectedType = TweenerType::Position;
    Vec3 tweenBegin, tweenFinish;
    float startTime = 0;
    float timetoFinishTween = 1, delayTime = 0;
    Ease ease = Ease::EaseOutBounce;
    bool UseSlidersForPosition = true;
    float OutX = 1, OutY = 1;
    bool useScaleAmount = false;
    float ScaleAmount = 1;
    bool loopTween = false;
    int tweenRepeatCount = 0, tweenRepeat = 0;
    bool canDisableScript = false;
    std::string functionName = "OnComplete";
    Ref<Node> reciver;
    bool canSendMessageOnComplete = true;

    /// Starts again from the beginning, enabled.
    void Replay();
    bool IsDone() const { return done_; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void Begin();
    void Apply(float progress);
    Vec3 Point(Vec3 value) const;

    bool started_ = false, done_ = false;
    float elapsed_ = 0;
};

/// Random picks and shuffles with the game's one generator, a point inside a box, and a call after a wait.
namespace ZuvoHelper {

/// An index into a list of `count`; 0 for an empty one.
int RandomIndex(int count);
template <class List> void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random.Int(i, count)]);
}
/// In the box's scaled bounds, in world space.
Vec3 RandomPointInBox(const BoxCollider& box);
/// Calls `call` after `seconds` of the owner's scaled time, unless the owner is gone by then.
void WaitAndCall(Component& owner, float seconds, Callback call);

} // namespace ZuvoHelper

/// When (re)enabled, makes every picture and text below it transparent, then fades the pictures in over
/// `TimeToFadeIN` seconds; the texts show again at once.
class ZuvoUIFadeOutNIn : public Component {
public:
    float TimeToFadeIN = 4;

private:
    void OnEnable() override;
};

} // namespace chirpo::Runner
