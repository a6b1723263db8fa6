#pragma once

#include "engine/math/math.h"

#include <string>
#include <vector>

namespace chirpo {

/// Which clip an `Animator` plays when. The first state is the one it starts in.
///
///     StateMachine door{
///         .states = {{"closed"}, {.name = "open", .tag = "Busy"}},
///         .transitions = {{"closed", "open", {Trigger("Knock")}}, {.from = "open", .to = "closed", .exitTime = 1}},
///     };
struct StateMachine {
    static constexpr const char* kAnyState = "*";

    /// A clip that a 2D blend plays in full when its two floats stand at this point.
    struct BlendPoint {
        std::string clip;
        Vec2 at;
    };
    struct State {
        std::string name;
        std::string tag;
        /// By default, the clip of the state's name.
        std::string clip;
        float speed = 1;
        /// If given, these are blended by the floats `blendX` and `blendY`, at the pace of the first.
        std::vector<BlendPoint> blend;
        std::string blendX, blendY;
    };
    struct Condition {
        enum Test { Triggered, Equal, NotEqual, Greater, Less };

        std::string parameter;
        Test test;
        float value = 0;
    };
    /// The first that holds is taken. During a cross-fade, those that leave the next state count.
    struct Transition {
        /// A state's name, a tag after "#", or `kAnyState` for all states but the target.
        std::string from;
        /// Empty to stay, and only use up the triggers.
        std::string to;
        std::vector<Condition> when;
        /// Not before this many plays of the clip; 1 is its end.
        float exitTime = 0;
        float fade = 0.15f;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
};

/// A trigger stays set until a transition uses it up.
inline StateMachine::Condition Trigger(std::string name) {
    return {std::move(name), StateMachine::Condition::Triggered};
}
/// For a bool or an int.
inline StateMachine::Condition Is(std::string name, int value = 1) {
    return {std::move(name), StateMachine::Condition::Equal, static_cast<float>(value)};
}
inline StateMachine::Condition IsNot(std::string name, int value = 1) {
    return {std::move(name), StateMachine::Condition::NotEqual, static_cast<float>(value)};
}

} // namespace chirpo
