#pragma once

#include "engine/anim/state_machine.h"

namespace chirpo {

/// The pet's everyday machine, starting in the state of that name.
///
/// | parameter                                | states                         | tag       |
/// |------------------------------------------|--------------------------------|-----------|
/// | trigger "EnterGame"                      | enter; raises "EnterGameEnd"   | EnterGame |
/// | trigger "EnterIdle"                      | idle, and its variations       | Idle      |
/// | trigger "EnterTouch", int "TouchType"    | touch1 .. touch6               | PartsAni  |
/// | trigger "EnterAction", int "ActionType"  | action1 .. action5             | BigAction |
/// | bools "Speak", "Listen", "Think"         | talk, listen, think            | Talk      |
/// | triggers "Eat", "Cheer"                  | eat, cheer                     |           |
/// | bools "Bath", "Walk", "Run"              | bath, walk, run                |           |
/// | bool "Driking", during an action         | action4_1, drinking            | BigAction |
/// | floats "BlendX", "BlendY" in -1..1       | brush (start in it, or `Play`) |           |
/// | trigger "Sleep"                          | sleep                          | Sleep     |
/// | trigger "WakeUp"                         | wake                           | WakeUp    |
/// | triggers "Dance1" .. "Dance3"            | dance1 .. dance3               | Dance     |
///
/// Changing the type during a touch or an action goes straight to the new one. A trigger that the state has no use for
/// is dropped, so none goes off later by surprise.
StateMachine PetMachine(std::string_view start = "enter");

/// The three dances alone. Each loops over eight beats at 120 a minute.
StateMachine PetDanceMachine();

} // namespace chirpo
