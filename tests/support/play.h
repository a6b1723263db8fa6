#pragma once

#include "platform/prefs.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo {

/// Passes if an error holding this text has been logged, and forgives it. Any other logged error fails the test.
void ExpectLoggedError(const std::string& text);

/// Waits until the target can be pressed, as a child waits for a panel to arrive, then taps it.
void TapWhenReachable(Driver& app, const std::string& target, float seconds = 5);
/// A scene's name as part of a test's name, which takes letters, digits and "_" only: "Snack Run" is "Snack_Run".
std::string TestNameOf(std::string scene);
/// Leaves the yard by one of its trip buttons, opening its map of places first where the button lies on the map.
void GoFromYard(Driver& app, const std::string& trip);
/// From the first screen through the yard and the English hub into a lesson, by the hub's button for it.
void GoToEnglishLesson(Driver& app, const std::string& lessonButton, const std::string& lesson);

} // namespace chirpo
