/*
 * Puts together the pet's state machines as plain lists of states and transitions. A name with #
 * in front stands for the states with that tag, kAny for any state, and an empty target for going
 * nowhere, which just uses up the trigger. The helpers add one pattern each, such as a clip played
 * once, a state held by a flag or a choice by number. Most states lead back to idle, from which
 * the next thing starts.
 */
#include "kit/pet/pet_machine.h"

namespace chirpo {
namespace {

constexpr const char* kAny = StateMachine::kAnyState;
constexpr int kTouches = 6, kActions = 5, kDances = 3;

std::string Numbered(const std::string& name, int number) { return name + std::to_string(number); }

/// The states in which the pet is free to do something else.
void FromFree(StateMachine& machine, const std::string& to, const std::vector<StateMachine::Condition>& when) {
    // Eat and cheer have no tag, so they are named. Sleep, bath, walk, run and brush are not free:
    // a touch or a cheer asked for there is dropped.
    for (const char* from : {"#Idle", "#Talk", "#WakeUp", "eat", "cheer"})
        machine.transitions.push_back({from, to, when});
}

void AddOnce(StateMachine& machine, const std::string& name, const std::string& tag = {}, float fade = 0.1f) {
    machine.states.push_back({name, tag});
    // An exit time of 1 is the end of the clip's first run.
    machine.transitions.push_back({.from = name, .to = "idle", .exitTime = 1, .fade = fade});
}

void AddWhile(StateMachine& machine, const std::string& name, const std::string& flag, const std::string& tag = {}) {
    machine.states.push_back({name, tag});
    // A flag raised during an action waits: its state starts once the pet is back in idle, if the
    // flag is still set.
    machine.transitions.push_back({"#Idle", name, {Is(flag)}});
    machine.transitions.push_back({.from = name, .to = "idle", .when = {IsNot(flag)}, .fade = 0.25f});
}

/// States of which an int picks one, also while another of them plays.
void AddChoice(StateMachine& machine, const std::string& name, const std::string& tag, int count,
               const std::string& trigger, const std::string& type) {
    // Coming from a free state takes the trigger and the number. Going sideways takes the number
    // alone, so setting ActionType to 4 during action2 moves on to action4 at once.
    for (int i = 1; i <= count; ++i) {
        FromFree(machine, Numbered(name, i), {Trigger(trigger), Is(type, i)});
        for (int other = 1; other <= count; ++other)
            if (other != i) machine.transitions.push_back({Numbered(name, other), Numbered(name, i), {Is(type, i)}});
    }
    // They end at rest and need no fade, during which their tag would outlast them and turn away the next tap.
    for (int i = 1; i <= count; ++i) AddOnce(machine, Numbered(name, i), tag, 0);
}

/// Plain breathing and the variations take turns.
void AddIdling(StateMachine& machine) {
    // One ring: idle, idle_look, after_idle_look, idle_tap, after_idle_tap, idle_stretch and back
    // to idle. The after_ states play the same breathing clip, and are separate so that each can
    // lead to its own next variation.
    std::string plain = "idle";
    const std::vector<std::string> variations{"idle_look", "idle_tap", "idle_stretch"};
    for (const std::string& variation : variations) {
        machine.states.push_back({plain, "Idle", "idle"});
        machine.states.push_back({variation, "Idle"});
        machine.transitions.push_back({.from = plain, .to = variation, .exitTime = 2});
        plain = variation == variations.back() ? "idle" : "after_" + variation;
        machine.transitions.push_back({.from = variation, .to = plain, .exitTime = 1});
    }
}

/// A big action whose prop brings water goes on into drinking while "Driking" is set. It counts as action 4, so
/// pressing that again leaves it be, and another action takes over from it.
void AddDrinking(StateMachine& machine) {
    constexpr const char* kDrink = "action4_1";
    machine.states.push_back({kDrink, "BigAction"});
    for (int i = 1; i <= kActions; ++i) {
        machine.transitions.push_back({Numbered("action", i), kDrink, {Is("Driking")}, 0, 0.3f});
        if (i != 4) machine.transitions.push_back({kDrink, Numbered("action", i), {Is("ActionType", i)}});
    }
    machine.transitions.push_back({.from = kDrink, .to = "idle", .when = {IsNot("Driking")}, .fade = 0.3f});
}

// No way back to idle is added here: PetMachine has EnterIdle for that, while PetDanceMachine only
// changes from one dance to another.
void AddDances(StateMachine& machine) {
    for (int i = 1; i <= kDances; ++i) {
        machine.states.push_back({Numbered("dance", i), "Dance"});
        machine.transitions.push_back({kAny, Numbered("dance", i), {Trigger(Numbered("Dance", i))}, 0, 0.25f});
        // Takes the trigger away where the transition above does not use it.
        machine.transitions.push_back({kAny, "", {Trigger(Numbered("Dance", i))}});
    }
}

} // namespace

StateMachine PetMachine(std::string_view start) {
    StateMachine machine{
        .states = {{"sleep", "Sleep"},
                   {.name = "brush",
                    .blend = {{"brush", {0, 0}},
                              {"brush_left", {-1, 0}},
                              {"brush_right", {1, 0}},
                              {"brush_down", {0, -1}},
                              {"brush_up", {0, 1}}},
                    .blendX = "BlendX",
                    .blendY = "BlendY"}},
        .transitions = {{kAny, "enter", {Trigger("EnterGame")}, 0, 0},
                        {kAny, "sleep", {Trigger("Sleep")}, 0, 0.6f},
                        {"sleep", "wake", {Trigger("WakeUp")}, 0, 0.3f},
                        {"#PartsAni", "eat", {Trigger("Eat")}},
                        {"#PartsAni", "bath", {Is("Bath")}},
                        {"listen", "talk", {Is("Speak")}},
                        {"think", "talk", {Is("Speak")}},
                        {"listen", "think", {Is("Think")}}},
    };
    // Brush has neither a clip end nor a flag to finish it, so this trigger is its way to idle.
    for (const char* from : {"#PartsAni", "#BigAction", "#Talk", "#Dance", "brush"})
        machine.transitions.push_back({from, "idle", {Trigger("EnterIdle")}});
    // An action may break off a touch, but no transition lets a touch break off an action.
    for (int i = 1; i <= kActions; ++i)
        machine.transitions.push_back(
            {"#PartsAni", Numbered("action", i), {Trigger("EnterAction"), Is("ActionType", i)}});
    AddChoice(machine, "action", "BigAction", kActions, "EnterAction", "ActionType");
    AddChoice(machine, "touch", "PartsAni", kTouches, "EnterTouch", "TouchType");
    FromFree(machine, "eat", {Trigger("Eat")});
    // The food pot's name for the same meal.
    FromFree(machine, "eat", {Trigger("EatFood")});
    FromFree(machine, "cheer", {Trigger("Cheer")});
    AddOnce(machine, "enter", "EnterGame", 0);
    AddOnce(machine, "wake", "WakeUp");
    AddOnce(machine, "eat");
    AddOnce(machine, "cheer");
    AddWhile(machine, "talk", "Speak", "Talk");
    AddWhile(machine, "think", "Think", "Talk");
    AddWhile(machine, "listen", "Listen", "Talk");
    AddWhile(machine, "bath", "Bath");
    AddWhile(machine, "run", "Run");
    AddWhile(machine, "walk", "Walk");
    AddDrinking(machine);
    AddIdling(machine);
    AddDances(machine);
    // These come last, so that the transitions that put the triggers to use are ahead of them in
    // the list. The dances' triggers are absent because AddDances drops its own, and the flags
    // because they stay set until cleared.
    for (const char* unused :
         {"EnterGame", "EnterIdle", "EnterTouch", "EnterAction", "Eat", "EatFood", "Cheer", "Sleep", "WakeUp"})
        machine.transitions.push_back({kAny, "", {Trigger(unused)}});

    const auto first = std::ranges::find(machine.states, start, &StateMachine::State::name);
    if (first == machine.states.end()) throw std::invalid_argument("a pet has no state " + std::string(start));
    // The machine starts in its first state. Swapping is enough, since transitions go by name and
    // not by position.
    std::iter_swap(machine.states.begin(), first);
    return machine;
}

StateMachine PetDanceMachine() {
    StateMachine machine;
    // Starts in dance1, the first state added.
    AddDances(machine);
    return machine;
}

} // namespace chirpo
