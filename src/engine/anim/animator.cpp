/*
 * Plays a model's clips on its parts, with a state machine choosing among them. Each frame
 * `OnAnimate` checks the transitions, advances the playing states, writes the blended pose and
 * only then raises events and `Finished`. `next_` is set only during a cross-fade and replaces
 * `current_` once `faded_` reaches `fade_`. Progress is counted in plays of the clip, so 1.5 is
 * halfway through the second round. A state index of -1 stands for rest.
 */
#include "engine/anim/animator.h"

#include "engine/base/log.h"
#include "engine/render/model.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

// A `from` that starts with # is compared with the state's tag. An any-state transition does not
// fit its own target, or it could restart that state every frame while its conditions hold.
bool Leaves(const StateMachine::Transition& transition, const StateMachine::State& state) {
    if (transition.from == StateMachine::kAnyState) return transition.to != state.name;
    if (transition.from.starts_with('#')) return std::string_view(transition.from).substr(1) == state.tag;
    return transition.from == state.name;
}

} // namespace

Animator::Animator(std::shared_ptr<const Model> model, std::vector<Ref<Node>> parts)
    : model_(std::move(model)), parts_(std::move(parts)), animated_(parts_.size()) {
    for (const Model::Part& part : model_->parts) rest_.push_back(part.rest);
    shown_ = rest_;
    for (const Clip& clip : model_->clips) {
        machine_.states.push_back({.name = clip.name, .clip = clip.name});
        for (const Clip::Track& track : clip.tracks) animated_[track.part] = true;
    }
    current_.state = firstState_ = IndexOf("idle");
}

void Animator::SetMachine(StateMachine machine) {
    machine_ = std::move(machine);
    for (StateMachine::State& state : machine_.states) {
        // With no clip of its own, a blended state takes its length, looping and events from its
        // first blend point.
        if (state.clip.empty()) state.clip = state.blend.empty() ? state.name : state.blend[0].clip;
        if (!model_->FindClip(state.clip)) Log::Error("the model {} has no clip \"{}\"", model_->name, state.clip);
    }
    firstState_ = machine_.states.empty() ? -1 : 0;
    Restart();
}

void Animator::Restart() {
    parameters_.clear();
    Enter(firstState_, 0);
}

void Animator::OnDisable() {
    if (!Self().IsActive()) Restart();
}

void Animator::Play(std::string_view state, float fade) {
    if (HasState(state)) Enter(IndexOf(state), fade);
    else Log::Error("{}: there is no animation state \"{}\"", Describe(), state);
}

void Animator::Stop() {
    Enter(-1, 0);
    // `OnAnimate` returns early at rest, so the rest pose has to be written here.
    Apply();
}

void Animator::Enter(int state, float fade) {
    // A fade that interrupts another starts from the pose last shown, a mix that no single state
    // could reproduce. Otherwise `frozen_` is empty, and the state being left plays on beneath the
    // fade.
    frozen_ = next_ && fade > 0 ? shown_ : std::vector<PartPose>();
    if (next_) current_ = *next_;
    next_.reset();
    fade_ = fade;
    faded_ = 0;
    if (fade > 0) next_ = {state};
    else current_ = {state};
}

int Animator::IndexOf(std::string_view state) const {
    for (size_t i = 0; i < machine_.states.size(); ++i)
        if (machine_.states[i].name == state) return static_cast<int>(i);
    return -1;
}

const StateMachine::State& Animator::StateOf(const Playback& playback) const {
    static const StateMachine::State kAtRest;
    return playback.state < 0 ? kAtRest : machine_.states[playback.state];
}

const Clip* Animator::ClipOf(const Playback& playback) const { return model_->FindClip(StateOf(playback).clip); }

float Animator::ClipSeconds(std::string_view clip) const {
    const Clip* found = model_->FindClip(clip);
    return found ? found->seconds : 0;
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

bool Animator::IsPlaying(std::string_view state) const {
    const Playback& playback = next_ ? *next_ : current_;
    const Clip* clip = ClipOf(playback);
    return clip && Next().name == state && (clip->loops || playback.plays < 1);
}

bool Animator::Holds(const StateMachine::Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
    case StateMachine::Condition::Triggered: return value != 0;
    case StateMachine::Condition::Equal: return value == condition.value;
    case StateMachine::Condition::NotEqual: return value != condition.value;
    case StateMachine::Condition::Greater: return value > condition.value;
    case StateMachine::Condition::Less: return value < condition.value;
    }
    return false;
}

void Animator::TakeTransition() {
    // During a fade, the state being faded to decides which transitions fit.
    const float plays = (next_ ? *next_ : current_).plays;
    for (const StateMachine::Transition& transition : machine_.transitions) {
        if (plays < transition.exitTime || !Leaves(transition, Next())) continue;
        if (!std::ranges::all_of(transition.when, [this](const auto& condition) { return Holds(condition); })) continue;
        // Triggers are spent only once all conditions hold, so a transition that fails leaves them
        // set for a later one.
        for (const StateMachine::Condition& condition : transition.when)
            if (condition.test == StateMachine::Condition::Triggered) ResetTrigger(condition.parameter);
        if (!transition.to.empty()) return Play(transition.to, transition.fade);
    }
}

void Animator::Advance(Playback& playback, float seconds, std::vector<Callback>* news) {
    const Clip* clip = ClipOf(playback);
    if (!clip || seconds <= 0) return;
    const float length = std::max(clip->seconds, 1e-3f), before = playback.plays;
    playback.plays += seconds * StateOf(playback).speed / length;
    if (!news) return;
    for (const Clip::Event& event : clip->events) {
        float due = std::min(event.time / length, 1 - 1e-5f);
        // Moves a looping event to its first occurrence at or after `before`: an event at 0.25 is
        // due at 2.25 from 2.2 plays, but at 3.25 from 2.3. The test below excludes the step's
        // end, which the next step includes.
        if (clip->loops) due += std::ceil(before - due);
        if (due >= before && due < playback.plays)
            news->push_back([this, &event] { Self().Send(event.name, event.argument); });
    }
    // Plays go on counting past 1, so the crossing is what is tested. The name is copied because
    // an earlier handler may swap the machine.
    if (!clip->loops && before < 1 && playback.plays >= 1)
        news->push_back([this, name = StateOf(playback).name] { Finished.Raise(name); });
}

std::vector<PartPose> Animator::Sample(const Playback& playback) const {
    const auto sample = [&](const Clip* clip) {
        std::vector<PartPose> poses = rest_;
        if (clip) clip->Sample((clip->loops ? Repeat(playback.plays, 1) : playback.plays) * clip->seconds, poses);
        return poses;
    };
    const StateMachine::State& state = StateOf(playback);
    if (state.blend.empty()) return sample(ClipOf(playback));

    std::vector<PartPose> poses = rest_;
    float total = 0;
    for (const StateMachine::BlendPoint& point : state.blend) {
        const float distance = Distance(point.at, {GetFloat(state.blendX), GetFloat(state.blendY)});
        // Weights fall with the square of the distance: points 0.1 and 0.2 away count 4 to 1. The
        // small term avoids a division by zero on the point itself.
        const float weight = 1 / (distance * distance + 1e-8f);
        total += weight;
        const std::vector<PartPose> other = sample(model_->FindClip(point.clip));
        // This is a running average: weights 1, 1 and 2 blend by 1, 1/2 and 1/2, leaving shares of
        // 1/4, 1/4 and 1/2. The first blend replaces the rest pose entirely.
        for (size_t i = 0; i < poses.size(); ++i) poses[i].BlendTowards(other[i], weight / total);
    }
    return poses;
}

void Animator::Apply() {
    shown_ = frozen_.empty() ? Sample(current_) : frozen_;
    if (next_) {
        const std::vector<PartPose> target = Sample(*next_);
        for (size_t i = 0; i < shown_.size(); ++i) shown_[i].BlendTowards(target[i], SmoothStep(0, fade_, faded_));
    }
    for (size_t i = 0; i < parts_.size(); ++i)
        if (animated_[i] && parts_[i]) shown_[i].ApplyTo(*parts_[i]);
}

void Animator::OnAnimate() {
    TakeTransition();
    if (current_.state < 0 && !next_) return;
    const float seconds = Speed * (UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // Told last, since a handler may change the state. A state that is being left raises no more events.
    std::vector<Callback> news;
    Advance(current_, seconds, next_ ? nullptr : &news);
    if (next_) {
        Advance(*next_, seconds, &news);
        faded_ += seconds;
        if (faded_ >= fade_) {
            // The new state keeps the plays it gathered while fading in, so its motion does not
            // jump. `frozen_` must be cleared too, or `Apply` would go on showing it.
            current_ = *std::exchange(next_, std::nullopt);
            frozen_.clear();
        }
    }
    Apply();
    for (const Callback& tell : news) tell();
}

} // namespace chirpo
