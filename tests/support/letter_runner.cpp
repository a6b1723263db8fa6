/*
 * Brings the letter runner up for tests in one of two ways: by touch from the first screen when
 * the catalogue lists its scene, otherwise with that scene wired on its own. RunnerDef and
 * OpenRunner both ask RunnerIsThere, so a test has to build its driver from RunnerDef before it
 * passes it to OpenRunner.
 */
#include "tests/support/letter_runner.h"

#include "app/app.h"
#include "engine/scene/scenes.h"
#include "learning/letter_runner/menu_scene.h"
#include "learning/letter_runner/scene.h"

namespace chirpo {

bool RunnerIsThere() {
    const std::vector<SceneDef> scenes = Catalogue();
    return std::ranges::any_of(scenes, [](const SceneDef& scene) { return scene.name == "EnglishLetterRunner"; });
}

DriverDef RunnerDef(const std::string& scene) {
    if (RunnerIsThere()) return {.ads = false};
    return {.ads = false, .wire = scene == "StudyEnglishMain" ? Runner::WireMenuScene : Runner::WireScene};
}

void OpenRunner(Driver& app, const std::string& scene) {
    if (!RunnerIsThere()) return;
    // On the way to the menu the run is only passed through, so it skips its swipe lesson.
    if (scene == "StudyEnglishMain") Prefs::SetInt("tutorials", 2);
    GoToEnglishLesson(app, "RunnerGame", "EnglishLetterRunner");
    app.Step(2);
    if (scene != "StudyEnglishMain") return;
    TapWhenReachable(app, "Pause");
    TapWhenReachable(app, "Home");
    app.UntilScene("StudyEnglishMain", 3);
    app.Step(2);
}

} // namespace chirpo
