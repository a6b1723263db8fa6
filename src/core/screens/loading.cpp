/*
 * Loads a scene in the background while a bar fills, then lets the scene take over. A coroutine
 * sets the bar's target and the frame callback moves the bar towards it. Activation comes only
 * after both the load and the bar are done; on the way to the hub, an interstitial may stand
 * between the two.
 */
#include "core/screens/loading.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"

namespace chirpo {

Routine BarLoader::Load(std::string scene) {
    LoadingProgressBar->SetFill(0);
    _asyncOperation = Scenes::LoadInBackground(scene);
    while (_asyncOperation->Progress < SceneLoad::kHeld) {
        _fillTarget = _asyncOperation->Progress;
        co_await NextFrame();
    }
    // Progress is only followed up to `kHeld`, so the last stretch is set by hand. At the default
    // speed of 2, an empty bar needs half a second to fill.
    _fillTarget = 1;
    while (LoadingProgressBar->Fill() != _fillTarget) co_await NextFrame();
}

void BarLoader::OnFrame() {
    LoadingProgressBar->SetFill(MoveTowards(LoadingProgressBar->Fill(), _fillTarget, Time::Delta() * ProgressBarSpeed));
}

Routine LoadingSceneManager::LoadHub() {
    const std::string hub = PlayerPrefsKey::LoadSceneName();
    co_await Load(hub);
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (PlayerPrefsKey::IsShowAdsBefore || !ads || !ads->IsInterstitialReady()) co_return Activate();
    // Once the ad is chosen, this handler is the only way on to `Activate`, so it is added before
    // the ad is shown.
    ads->InterstitialClosed.Add(this, &LoadingSceneManager::OnInterstitialClosed);
    ads->ShowInterstitial();
    PlayerPrefsKey::IsShowAdsBefore = true;
}

void LoadingSceneManager::OnInterstitialClosed() {
    MobileAdsManager::Instance->InterstitialClosed.Remove(this);
    Activate();
}

void LoadingScene::OnStart() {
    Screen::SetOrientation(OrientationType);
    // Must come before `LoadTarget` starts, which reads the name.
    if (LoadSceneName == "GameScene") LoadSceneName = PlayerPrefsKey::LoadSceneName();
    Run(LoadTarget());
}

Routine LoadingScene::LoadTarget() {
    co_await Load(LoadSceneName);
    Activate();
}

void LoadingScene::OnFrame() {
    // Without this call the bar would stand still and `Load` would never end.
    BarLoader::OnFrame();
    const bool midway = LoadingProgressBar->Fill() >= 0.2f && LoadingProgressBar->Fill() <= 0.9f;
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!ShowAds || HaveShowAds || !midway || !ads || !ads->IsInterstitialReady()) return;
    HaveShowAds = true;
    ads->ShowInterstitial();
}

} // namespace chirpo
