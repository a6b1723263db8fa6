/*
 * Follows the loading scene to its target, with the screen turned and an ad on top.
 */
#include "core/prefs/player_prefs_key.h"
#include "core/screens/loading.h"
#include "kit/widgets.h"
#include "tests/support/play.h"

namespace chirpo {

TEST(LoadingScene, TurnsTheScreenAndReachesTheStoredHubUnderItsAd) {
    Driver app({.wire = [](Node& scene) {
        LoadingScene& loader = scene.Add<LoadingScene>();
        loader.LoadingProgressBar = AddLoadingBar(AddCanvas(scene), {360, 260});
        loader.LoadSceneName = "GameScene";
        loader.OrientationType = Orientation::Landscape;
        loader.ShowAds = true;
    }});
    // The stored name wins over the loader's own "GameScene". Waiting in "AgeGate" gives the ad
    // time before the loader's scene is entered.
    PlayerPrefsKey::SetLoadSceneName("AgeGate");
    app.Load("AgeGate");
    app.Wait(3); // for an ad to load
    app.Load("Test");
    app.UntilScene("AgeGate", 1);
    EXPECT_EQ(Screen::Size(), Screen::kLandscape);
    app.UntilReachable("CloseAd", 1);
}

} // namespace chirpo
