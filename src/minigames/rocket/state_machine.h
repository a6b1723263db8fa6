#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The rocket climb's named states: a state runs its callback every frame, and a trigger takes every transition of the
/// current state that names it.
namespace chirpo::Rocket {

using SMDelegate = std::function<void()>;

struct State {
    std::string name;
    SMDelegate onUpdate;
};

struct Transition {
    State* source = nullptr;
    State* target = nullptr;
    std::string triggerAction;
    SMDelegate onTransiteOut, onTransiteIn;

    /// Leaves, then enters; either may be empty.
    void Execute() const;
};

class StateMachine {
public:
    /// Throws for a name that is taken.
    State& CreateState(const std::string& name, SMDelegate onUpdate = {});
    /// Throws for a name that no state has.
    void CreateTransition(const std::string& sourceName, const std::string& targetName, std::string triggerAction,
                          SMDelegate onTransiteOut = {}, SMDelegate onTransiteIn = {});
    /// Runs no callback.
    void SetCurrentState(const std::string& name);
    /// The current state's callback.
    void Update();
    /// Every transition of the current state that names the trigger, in the order they were made: each runs, and its
    /// target becomes current. The walk keeps to the list it began with.
    void ProcessTriggerEvent(const std::string& trigger);

    const State* currentState = nullptr;
    /// The current state's name, or "" before one is set.
    const std::string& Current() const;

    std::map<std::string, std::unique_ptr<State>> states;
    std::map<const State*, std::vector<Transition>> transitions;

private:
    State& Find(const std::string& name);
};

} // namespace chirpo::Rocket
