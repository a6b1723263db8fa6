#include "scenes/game_scene.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace chirpo {

void WireGameScene(Node& scene) {
    AddCamera(scene, {.at = {0, 1.7f, -7}, .lookAt = {0, 0.75f, 0}});
    AddModel(scene, "welcome/meadow", {.still = true});
}

} // namespace chirpo
