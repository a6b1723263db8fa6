#pragma once

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace chirpo {

/// Loads a scene behind a progress bar.
class BarLoader : public Component {
public:
    Ref<Image> LoadingProgressBar;
    /// Fill per second.
    float ProgressBarSpeed = 2;

protected:
    /// Ends when the scene is ready and the bar is full.
    Routine Load(std::string scene);
    void Activate() { _asyncOperation->AllowActivation = true; }
    void OnFrame() override;

private:
    std::shared_ptr<SceneLoad> _asyncOperation;
    float _fillTarget = 0;
};

/// Leads from the age gate into the hub, by way of an interstitial the first time in a run.
class LoadingSceneManager : public BarLoader {
private:
    void OnStart() override { Run(LoadHub()); }
    Routine LoadHub();
    void OnInterstitialClosed();
};

/// Leads into any other scene that needs a bar, turning the screen for it. An ad may come, but is not waited for.
class LoadingScene : public BarLoader {
public:
    /// "GameScene" means whichever hub is stored.
    std::string LoadSceneName;
    Orientation OrientationType = Orientation::Portrait;
    bool ShowAds = false;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine LoadTarget();

    bool HaveShowAds = false;
};

} // namespace chirpo
