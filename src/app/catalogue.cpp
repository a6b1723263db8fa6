#include "app/app.h"
#include "scenes/game_scene.h"
#include "scenes/start_up.h"

namespace chirpo {

std::vector<SceneDef> Catalogue() {
    std::vector<SceneDef> scenes;
    const auto add = [&](SceneDef scene) { scenes.push_back(std::move(scene)); };

    add({"AgeGate", WireAgeGate});
    add({"LoadingScreen", WireLoadingScreen});
    add({"GameScene", WireGameScene, {"yard"}});

    return scenes;
}

} // namespace chirpo
