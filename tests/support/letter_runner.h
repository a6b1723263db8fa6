#pragma once

#include "tests/support/play.h"

namespace chirpo {

/// The letter runner waits in the catalogue for the English hub, from which it is opened.
bool RunnerIsThere();

/// The app for a test of the run ("EnglishLetterRunner") or of its menu ("StudyEnglishMain"): from the first screen
/// once the runner is in the catalogue, else with that scene wired on its own. `OpenRunner` then brings it up.
DriverDef RunnerDef(const std::string& scene);

/// Opens the scene as a child does: from the first screen through the yard and the English hub to the run, and on to
/// its menu by the pause panel's "Home". Without the hub the driver shows it already.
void OpenRunner(Driver& app, const std::string& scene);

} // namespace chirpo
