#pragma once

#include "engine/anim/clip.h"
#include "engine/anim/state_machine.h"
#include "engine/scene/node.h"

#include <map>

namespace chirpo {

struct Model;

/// Plays a model's clips on its parts. `AddModel` adds one to every model that has clips.
///
///     animator.Play("open", 0.2f);        // without a machine, each clip is a state of its own
///     animator.SetTrigger("EnterTouch");  // with one, parameters choose the state
///
/// Without a machine it starts in the clip "idle", or at rest if there is none. Clip events are sent to its node as
/// messages. Reactivating the node starts the machine afresh, with its parameters cleared.
class Animator : public Component {
public:
    float Speed = 1;
    bool UnscaledTime = false;
    /// With the state's name, when a clip that does not loop reaches its end.
    Signal<const std::string&> Finished;

    Animator(std::shared_ptr<const Model> model, std::vector<Ref<Node>> parts);

    /// Swaps the whole machine and starts it afresh. A state whose clip the model lacks is logged.
    void SetMachine(StateMachine machine);
    /// Goes to a state from its start, at once or by a cross-fade.
    void Play(std::string_view state, float fade = 0);
    /// Returns the parts to rest until the next `Play`.
    void Stop();
    bool HasState(std::string_view state) const { return IndexOf(state) >= 0; }
    /// Zero if the model has no such clip.
    float ClipSeconds(std::string_view clip) const;

    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(const std::string& name) const;

    /// During a cross-fade this is still the state being left.
    const StateMachine::State& Current() const { return StateOf(current_); }
    /// The state being faded to, else the current one.
    const StateMachine::State& Next() const { return StateOf(next_ ? *next_ : current_); }
    bool InTransition() const { return next_.has_value(); }
    /// Plays of the current state's clip so far: 1 is its end.
    float Progress() const { return current_.plays; }
    /// Going to or in that state, and not yet at the end of its clip.
    bool IsPlaying(std::string_view state) const;

private:
    struct Playback {
        int state = -1;
        float plays = 0;
    };

    void OnAnimate() override;
    void OnDisable() override;

    int IndexOf(std::string_view state) const;
    const StateMachine::State& StateOf(const Playback& playback) const;
    const Clip* ClipOf(const Playback& playback) const;
    void Restart();
    void Enter(int state, float fade);
    bool Holds(const StateMachine::Condition& condition) const;
    void TakeTransition();
    void Advance(Playback& playback, float seconds, std::vector<Callback>* news);
    std::vector<PartPose> Sample(const Playback& playback) const;
    void Apply();

    std::shared_ptr<const Model> model_;
    std::vector<Ref<Node>> parts_;
    std::vector<PartPose> rest_, shown_;
    /// What a cross-fade that cut another short starts from.
    std::vector<PartPose> frozen_;
    std::vector<bool> animated_;
    StateMachine machine_;
    std::map<std::string, float, std::less<>> parameters_;
    int firstState_ = -1;
    Playback current_;
    std::optional<Playback> next_;
    float fade_ = 0, faded_ = 0;
};

} // namespace chirpo
