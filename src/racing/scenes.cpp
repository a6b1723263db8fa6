/*
 * Lists the racing scenes: the menu, then one for each track in the table's order.
 */
#include "racing/scenes.h"

#include "racing/menus/scene.h"
#include "racing/race/scene.h"
#include "racing/race/track.h"

namespace chirpo::Racing {

std::vector<SceneDef> RacingScenes() {
    std::vector<SceneDef> scenes{{"RacerMenu", WireRacerMenu, {"racing", "Cars"}}};
    // The lambda keeps a reference to the track, which holds because the table is never rebuilt.
    for (const TrackDef& track : Tracks())
        scenes.push_back({track.scene, [&track](Node& scene) { WireRace(scene, track); }, {"racing", "Cars"}});
    return scenes;
}

} // namespace chirpo::Racing
