/*
 * Builds the list of scenes that the engine can open, each with a name, a function that wires it
 * and, for many, the assets it uses. Fixed entries come first, followed by those that the shelf of
 * small games, the racing part and the letter runner supply. The car showroom and the English word
 * games join only if a condition holds. Benches reads the same shelf and desk lists, so its names
 * match entries made here.
 */
#include "app/app.h"
#include "app/shelf.h"
#include "engine/base/assets.h"
#include "learning/letter_runner/desk_scene.h"
#include "learning/letter_runner/menu_scene.h"
#include "learning/letter_runner/scene.h"
#include "learning/wordgame/scene.h"
#include "minigames/hub/scene.h"
#include "platform/product.h"
#include "racing/scenes.h"
#include "scenes/ads.h"
#include "scenes/bedroom.h"
#include "scenes/cards.h"
#include "scenes/dress_up.h"
#include "scenes/english.h"
#include "scenes/farm.h"
#include "scenes/game_scene.h"
#include "scenes/guide.h"
#include "scenes/kitchen.h"
#include "scenes/living_room.h"
#include "scenes/numbers.h"
#include "scenes/start_up.h"
#include "scenes/zoo.h"

namespace chirpo {
namespace {

/// The word game and the letter runner are reached from the English hub, and wait for it.
bool EnglishHubIsThere(const std::vector<SceneDef>& scenes) {
    return std::ranges::any_of(scenes, [](const SceneDef& scene) { return scene.name == "EnglishStudyMain"; });
}

/// The games know nothing of the pet's world, where the ad panels live.
void WireSmallGamesSceneWithAds(Node& scene) {
    // Catalogue registers a scene for every game on this same shelf, so each tile has a scene to
    // lead to.
    std::vector<HubTile> tiles;
    for (const ShelfGame& game : Shelf()) tiles.push_back(game.tile);
    WireSmallGamesScene(scene, tiles);
    AddGamesHubAds(scene);
}

} // namespace

std::vector<SceneDef> Catalogue() {
    std::vector<SceneDef> scenes;
    // Takes the entry by value: a scene from a constant list is copied, while a temporary or a
    // moved one is passed on without a copy.
    const auto add = [&](SceneDef scene) { scenes.push_back(std::move(scene)); };

    // Must stay first, since the app starts in the first scene of the list.
    add({"AgeGate", WireAgeGate});
    add({"LoadingScreen", WireLoadingScreen});
    // The hub builds all five rooms at once, so everything they show is read behind the loading bar.
    for (const char* hub : {"GameScene", "GameScene2"})
        add({hub,
             WireGameScene,
             {"yard", "living", "kitchen", "food", "bathroom", "bedroom", "toy_box", "welcome", "basketball", "props",
              "dance", "ads", "pets/" + Product::Pet()},
             {"icons", "fx", "pets", "outfits", "living", "ads", "dance", "toy_box", "basketball", "bathroom",
              "bedroom"}});
    // A room opened as its own scene lists just its own assets: three names for the kitchen,
    // against thirteen in the hub's first list.
    add({"SceneKitchen", WireSceneKitchen, {"kitchen", "food", "machines"}});
    add({"SceneBedRoom", WireSceneBedRoom, {"bedroom"}});
    add({"SceneDressUp", WireSceneDressUp, {"dressing_room"}});
    add({"SceneLivingRoom", WireSceneLivingRoom, {"living", "toys"}});

    add({"SceneGuideOutDoor", WireSceneGuideOutDoor, {"yard"}});
    add({"SceneGuideKitchen", WireSceneGuideKitchen, {"kitchen", "food"}});
    add({"SceneGuideLivingRoom", WireSceneGuideLivingRoom, {"living"}});
    add({"SceneGuideBathroom", WireSceneGuideBathroom, {"bathroom"}});
    add({"SceneGuideBedRoom", WireSceneGuideBedRoom, {"bedroom"}});
    add({"ScenePictureSets", WireScenePictureSets, {"cards", "food"}});
    // The showroom opens once there are cars to show.
    if (Assets::Exists("Cars/Car_1A.glb")) add({"SceneCarShowroom", WireSceneCarShowroom, {"cards", "Cars"}});
    add({"SceneWeather", WireSceneWeather, {"cards", "yard"}});
    add({"EnglishStudyMain", WireEnglishStudyMain, {"english/room", "english/letters", "english/turntable"}});
    add({"EnglishWord", WireEnglishWord, {"english/street", "english/tiles", "WordObj"}});
    add({"EnglishDialogue_ICode", WireEnglishDialogue, {"english/room"}});
    add({"MathMenu", WireMathMenu, {"numbers"}});
    // An entry can name a single item, such as "food/apple", where the whole "food" group is not
    // needed.
    add({"Math", WireMath, {"numbers", "food/apple", "food/strawberry", "props/ball"}});
    add({"WhackMole", WireWhackMole, {"whack"}});

    add({"SceneFarm", WireSceneFarm, {"farm"}});
    add({"SceneFarmHouse", WireSceneFarmHouse});
    add({"SceneZoo", WireSceneZoo, {"zoo"}});
    add({"SceneZooAnimal", WireSceneZooAnimal, {"zoo"}});

    add({"SmallGamesScene", WireSmallGamesSceneWithAds, {"funfair"}});
    // A game on the shelf brings its main scene, registered under the name its tile uses, then its
    // further scenes, then its benches. A new game therefore needs no line of its own here.
    for (const ShelfGame& game : Shelf()) {
        add({game.tile.scene, game.wire, game.models});
        for (const SceneDef& more : game.scenes) add(more);
        for (const SceneDef& bench : game.benches) add(bench);
    }

    add({"LoadingRacer", WireLoadingRacer});
    add({"LoadingBack", WireLoadingBack});
    for (SceneDef& racing : Racing::RacingScenes()) add(std::move(racing));

    // Searches the list built so far, so it must come after the line that adds "EnglishStudyMain";
    // placed earlier, it would leave these scenes out.
    if (EnglishHubIsThere(scenes)) {
        add({"WordGame", WordGame::WireScene});
        add({"EnglishLetterRunner", Runner::WireScene, {"letter_runner"}});
        add({"StudyEnglishMain", Runner::WireMenuScene, {"letter_runner"}});
        // Moving empties the entries, and Benches calls DeskScenes again for the names, so that
        // function has to hand out a fresh list at each call.
        for (SceneDef& desk : Runner::DeskScenes()) add(std::move(desk));
    }

    return scenes;
}

// Builds its answer from the source lists and not from the finished catalogue, whose entries do
// not tell a bench from any other scene. A bench added straight to Catalogue would be missing
// here.
std::vector<std::string> Benches() {
    std::vector<std::string> names;
    for (const ShelfGame& game : Shelf())
        for (const SceneDef& bench : game.benches) names.push_back(bench.name);
    for (const SceneDef& desk : Runner::DeskScenes()) names.push_back(desk.name);
    return names;
}

} // namespace chirpo
