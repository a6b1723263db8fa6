/*
 * Holds states by name and, for each state, the list of transitions that leave it. States and
 * transitions are made first, then one state is set as current; until then updates and triggers do
 * nothing. Update runs the current state's callback, which may itself send a trigger and so move
 * the machine on.
 */
#include "minigames/rocket/state_machine.h"

#include <stdexcept>

namespace chirpo::Rocket {

void Transition::Execute() const {
    if (onTransiteOut) onTransiteOut();
    if (onTransiteIn) onTransiteIn();
}

State& StateMachine::CreateState(const std::string& name, SMDelegate onUpdate) {
    if (states.contains(name)) throw std::logic_error("the rocket has a state " + name + " already");
    auto& state = states[name] = std::make_unique<State>(State{name, std::move(onUpdate)});
    transitions[state.get()];
    return *state;
}

void StateMachine::CreateTransition(const std::string& sourceName, const std::string& targetName,
                                    std::string triggerAction, SMDelegate onTransiteOut, SMDelegate onTransiteIn) {
    State& source = Find(sourceName);
    State& target = Find(targetName);
    // Plain pointers to states stay good as more are added, because each state lives in its own
    // unique_ptr.
    transitions[&source].push_back(
        {&source, &target, std::move(triggerAction), std::move(onTransiteOut), std::move(onTransiteIn)});
}

void StateMachine::SetCurrentState(const std::string& name) { currentState = &Find(name); }

void StateMachine::Update() {
    if (currentState && currentState->onUpdate) currentState->onUpdate();
}

void StateMachine::ProcessTriggerEvent(const std::string& trigger) {
    if (!currentState) return;
    // A copy, so a callback that adds transitions cannot upset the loop.
    const std::vector<Transition> walk = transitions[currentState];
    for (const Transition& transition : walk)
        if (transition.triggerAction == trigger) {
            transition.Execute();
            // Set after the callbacks, which therefore still see the source state as current; a
            // state they set themselves is overwritten here.
            currentState = transition.target;
        }
}

const std::string& StateMachine::Current() const {
    static const std::string none;
    return currentState ? currentState->name : none;
}

State& StateMachine::Find(const std::string& name) {
    const auto found = states.find(name);
    if (found == states.end()) throw std::logic_error("the rocket has no state " + name);
    return *found->second;
}

} // namespace chirpo::Rocket
