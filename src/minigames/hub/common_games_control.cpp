#include "minigames/hub/common_games_control.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "minigames/common/game_ads.h"

namespace chirpo {

void CommonGamesControl::OnStart() {
    Time::SetScale(1); // a game may have been left while paused
    GameAds::ShowBottomBanner();
}

void CommonGamesControl::OnFrame() {
    if (Input::KeyPressed(Key::Back)) BackToScene();
}

void CommonGamesControl::LoadSmallGames(const std::string& sceneName) {
    GameAds::HideBanners();
    chirpo::PlaySound(ClickButtonSound->Name()); // not on our own source, which ends with this scene
    Scenes::Load(sceneName);
}

void CommonGamesControl::BackToScene() {
    PlaySound(ClickButtonSound);
    const std::string previousScene = Prefs::GetString("PreviousScene");
    GameAds::HideBanners();
    GameAds::ChangeScene(Scenes::Exists(previousScene) ? previousScene : PlayerPrefsKey::LoadSceneName());
}

} // namespace chirpo
