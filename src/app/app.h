#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace chirpo {

/// Every scene of the app; the first is the one it starts in.
std::vector<SceneDef> Catalogue();
/// The scenes of the catalogue that only a developer opens, by name: no button of the app leads to them.
std::vector<std::string> Benches();

/// One run of Chirpo. Making it throws with a line for the user at bad input; destroying it quits as closing the window
/// does.
class App {
public:
    App(const PlatformDef& platform, EngineDef engine);

    void Tick(const Callback& draw = {}) { engine_.Tick(draw); }
    void RunInWindow() { engine_.RunInWindow(); }

private:
    Platform platform_;
    Engine engine_;
};

} // namespace chirpo
