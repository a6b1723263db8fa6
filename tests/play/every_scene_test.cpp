/*
 * Sweeps the scenes twice: each pet visits them one after another in a single running app, so
 * state carries over, and each catalogued scene is started afresh for monkey input, with ads and
 * then without.
 */
#include "platform/product.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

// A logged error fails these.

class EveryPet : public testing::TestWithParam<const char*> {};

TEST_P(EveryPet, LoadsEveryScene) {
    Driver app({.pet = GetParam()});
    for (const std::string& scene : Scenes::Names()) {
        app.Load(scene);
        app.Wait(0.3f);
    }
}

// The pet's name becomes the test's name, so it must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryPet, testing::ValuesIn(Product::kPets),
                         [](const auto& pet) { return pet.param; });

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, SurvivesAMonkeyAndDraws) {
    for (bool ads : {true, false}) {
        Driver app({.ads = ads, .scene = GetParam()});
        app.Monkey(20);
        app.Bench(1);
    }
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneDef& scene : Catalogue()) names.push_back(scene.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, testing::ValuesIn(SceneNames()),
                         [](const auto& scene) { return TestNameOf(scene.param); });

} // namespace
} // namespace chirpo
