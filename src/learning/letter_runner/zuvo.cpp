/*
 * Implements the runner's configurable actions, its easing tween, random helpers and a picture
 * fade-in. An action waits for one kind of event, filters it, optionally delays, and then calls
 * its listeners or performs a task on a target. The tween advances its own clock every frame and
 * reports completion by message, which lets the two be chained through ZuvoActionCall or node
 * messages.
 */
#include "learning/letter_runner/zuvo.h"

#include "engine/physics/contact.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace chirpo::Runner {

// The action.

void ZuvoAction::OnCreate() {
    // The raised name only has to contain ScriptName: an action waiting for "drop" also answers
    // "dropAll". A disabled action ignores the call.
    ZuvoEvents::ZuvoActionCall.Add(this, [this](const std::string& name) {
        if (SelectionState == ActionState::ScriptCall && IsEnabled() && name.find(ScriptName) != std::string::npos)
            Trigger();
    });
}

void ZuvoAction::OnEnable() {
    if (SelectionState == ActionState::OnEnabled) Trigger();
}

void ZuvoAction::OnDisable() {
    // The node may be on its way out, so this one cannot wait.
    if (SelectionState == ActionState::OnDisabled) Perform();
}

void ZuvoAction::OnCollisionEnter(const chirpo::Contact& contact) {
    Contact(ActionState::CollisionEnter, contact.other.Self());
}

void ZuvoAction::OnCollisionExit(const chirpo::Contact& contact) {
    Contact(ActionState::CollisionExit, contact.other.Self());
}

// Shared by trigger and collision events. Names and tags match by substring, so "Pill" accepts an
// object named "Pill(Clone)".
void ZuvoAction::Contact(ActionState state, Node& other) {
    if (state != SelectionState) return;
    const bool matches =
        SelectedObject == OtherObject::AnyOne ||
        (SelectedObject == OtherObject::SpecifiedName && other.Name.find(otherObjectName) != std::string::npos) ||
        (SelectedObject == OtherObject::SpecifiedTag && other.Tag.find(otherObjectName) != std::string::npos);
    if (!matches) return;
    // Stored before Trigger because Perform may run at once and read it. With a delay, a further
    // matching contact replaces the target before the task runs.
    Target = &other;
    Trigger();
}

void ZuvoAction::Trigger() {
    if (DelayInAction <= 0) return Perform();
    After("Perform", DelayInAction, &ZuvoAction::Perform);
}

void ZuvoAction::Perform() {
    if (SelectionActionType == ActionType::EventList) {
        for (const Callback& event : Events)
            if (event) event();
        return;
    }
    // A search that finds nothing skips the task, even one that does not use the target, such as
    // DestroyThisObject.
    if (Node* target = FindTarget()) RunTask(*target);
}

Node* ZuvoAction::FindTarget() const {
    switch (findMethod) {
    // The searches by tag and by name reuse otherObjectName, the same field that filters contacts.
    case TargetFindMedhtod::byTag: return FindTagged(otherObjectName);
    case TargetFindMedhtod::byName: return FindNode(otherObjectName);
    case TargetFindMedhtod::byCollision:
    case TargetFindMedhtod::byTriggered: return Target.Get();
    case TargetFindMedhtod::thisObject: break;
    }
    return &Self();
}

void ZuvoAction::RunTask(Node& target) {
    // Writes the chosen parts of the transform. isLocal selects local or world space for position
    // and rotation; scale has a single setter and ignores it.
    const auto place = [&](bool move, bool turn, bool scale) {
        if (move) isLocal ? target.SetLocalPosition(position) : target.SetPosition(position);
        if (turn) isLocal ? target.SetLocalEuler(rotation) : target.SetEuler(rotation);
        if (scale) target.SetScale(Scale);
    };
    switch (selectedTask) {
    case TaskType::Activate: return target.SetActive(true);
    case TaskType::Deactivate: return target.SetActive(false);
    case TaskType::SendMessage: return target.Send(functionName);
    case TaskType::BroadCastMessage: return target.Broadcast(functionName);
    case TaskType::ZuvoActionScriptCall: return ZuvoEvents::ZuvoActionCall.Raise(ScriptName);
    case TaskType::DestroyThisObject: return Self().Destroy();
    case TaskType::DestroyTarget: return target.Destroy();
    case TaskType::SetPosition: return place(true, false, false);
    case TaskType::SetRotation: return place(false, true, false);
    case TaskType::SetScale: return place(false, false, true);
    case TaskType::SetTransfrom: return place(true, true, true);
    case TaskType::Translate:
        // Here position is an offset added to where the target stands, not a destination.
        return isLocal ? target.SetLocalPosition(target.LocalPosition() + position) : target.Move(position);
    case TaskType::Rotate: return target.Rotate(rotation);
    case TaskType::PlaySingleShotSound:
    case TaskType::PlayLoopSound:
    case TaskType::StopLoopSound:
    case TaskType::AddCoins:
    case TaskType::AddScore: return;
    }
}

// The tween.

void ZuvoTweener::OnStart() {
    started_ = true;
    Begin();
}

void ZuvoTweener::OnEnable() {
    // The first enabling leaves the start to OnStart; later ones begin the tween here.
    if (started_) Begin();
}

void ZuvoTweener::Replay() {
    if (IsEnabled()) Begin();
    else SetEnabled(true);
}

void ZuvoTweener::Begin() {
    startTime = Time::Now();
    // The delay is held as negative time: with delayTime 0.5 the clock starts at -0.5 and OnFrame
    // does nothing until it reaches 0. Apply(0) below already puts the node at its starting value
    // during the wait.
    elapsed_ = -delayTime;
    tweenRepeat = 0;
    done_ = false;
    Apply(0);
}

Vec3 ZuvoTweener::Point(Vec3 value) const {
    if (selectedType != TweenerType::Position || !UseSlidersForPosition) return value;
    // A share of (0.5, 0.25) with OutX and OutY at 1 becomes (360, 320); z passes through
    // unscaled.
    return {value.x * kScreen.x * OutX, value.y * kScreen.y * OutY, value.z};
}

void ZuvoTweener::Apply(float progress) {
    // useScaleAmount replaces tweenFinish with one uniform scale, for scale tweens only.
    const Vec3 finish = selectedType == TweenerType::Scale && useScaleAmount ? Vec3(ScaleAmount) : tweenFinish;
    const Vec3 now = Equations::ChangeVector(Point(tweenBegin), Point(finish), progress, ease);
    if (selectedType == TweenerType::Scale) Self().SetScale(now);
    else Self().SetLocalPosition(now);
}

void ZuvoTweener::OnFrame() {
    if (done_) return;
    elapsed_ += Time::Delta();
    if (elapsed_ < 0) return;
    const float length = std::max(timetoFinishTween, 0.f);
    // A length of zero or less never gets here, since elapsed_ is already at least 0, so the
    // division is safe from zero and the tween jumps to its end.
    if (elapsed_ < length) return Apply(elapsed_ / length);
    Apply(1);
    // tweenRepeatCount counts extra runs: 2 plays the tween three times. Repeats restart from 0,
    // so the delay applies only once, and a looping tween never reaches the message below.
    if (loopTween || tweenRepeat < tweenRepeatCount) {
        ++tweenRepeat;
        elapsed_ = 0;
        return;
    }
    // Set before the message goes out, so a receiver that calls Replay in answer is not overruled
    // by a late done_ = true.
    done_ = true;
    if (canSendMessageOnComplete) (reciver ? *reciver : Self()).Send(functionName);
    if (canDisableScript) SetEnabled(false);
}

// The helpers.

int ZuvoHelper::RandomIndex(int count) { return Random.Int(0, count); }

Vec3 ZuvoHelper::RandomPointInBox(const BoxCollider& box) {
    const Vec3 half = box.Size / 2.f;
    // The point is picked in the box's own space, then converted by its node. A centre of 1 and a
    // size of 4 on x give local values from -1 to 3.
    const Vec3 local =
        box.Centre + Vec3(Random.Range(-half.x, half.x), Random.Range(-half.y, half.y), Random.Range(-half.z, half.z));
    return box.Self().ToWorld(local);
}

void ZuvoHelper::WaitAndCall(Component& owner, float seconds, Callback call) {
    owner.After("WaitAndCall", seconds, std::move(call));
}

// The fade-in.

void ZuvoUIFadeOutNIn::OnEnable() {
    for (Label* text : Self().AllInChildren<Label>(true)) text->Opacity = 1;
    for (Image* picture : Self().AllInChildren<Image>(true)) {
        // A fade left half-way by an earlier showing would fight this one, frame by frame.
        Tween::KillAll(picture->Self());
        picture->Opacity = 0;
        // The tween is tied to the picture's node, which is how KillAll above finds it on the next
        // showing.
        Tween::Value(picture->Self(), picture->Opacity, 1, TimeToFadeIN).With(chirpo::Ease::Linear);
    }
}

} // namespace chirpo::Runner
