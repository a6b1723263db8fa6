/*
 * Opens the level-up pop-up, pays the reward and quiets the voice loop until the pop-up is closed.
 * A level-up signal that comes before `OnStart` is held in `waiting_` and shown from there. `Show`
 * and `Hide` are static and work through `instance`, so they do nothing until `OnCreate` has set
 * it.
 */
#include "core/ui/ui_upgrade.h"

#include "ads/mobile_ads_manager.h"
#include "chat/voice/player_listen_controller.h"
#include "core/pet/player_state_manager.h"
#include "core/pet/repeat_state_machine.h"
#include "core/prefs/player_prefs_key.h"
#include "core/util/ui_mask_event.h"
#include "platform/desktop.h"
#include "platform/product.h"

namespace chirpo {
namespace {

using RepeatStates = RepeatStateMachine::RepeatStates;

void SetVoiceLoop(RepeatStates state) {
    if (const auto loop = Find<RepeatStateMachine>()) loop->SetCurrentState(state);
    // `Stop` hushes the listener as well, and any other state lets it hear again.
    if (PlayerListenController* ears = PlayerListenController::main) ears->Hush(state == RepeatStates::Stop);
}

} // namespace

void UIUpgrade::OnCreate() {
    instance = this;
    playerstatemanager = Find<PLayerStateManager>();
}

void UIUpgrade::OnStart() {
    started_ = true;
    if (waiting_) Show();
}

void UIUpgrade::OnLevelledUp() {
    if (started_) Show();
    else waiting_ = true;
}

void UIUpgrade::Show() {
    if (!instance) return;
    if (instance->_game_obj) instance->_game_obj->SetActive(true);
    HideBanners();
    SetVoiceLoop(RepeatStates::Stop);
    PLayerStateManager* stats = instance->playerstatemanager;
    // Without a stats manager the pop-up still opens, but no numbers are set and nothing is paid.
    if (!stats) return;
    // Rewards are indexed from one below the level: on reaching level 5, entry 4 is paid and entry
    // 5 is shown as the next.
    const int level = stats->CurrentLevel(), reward = stats->GetLevelReward(level - 1);
    instance->_currentLevel->SetNumber(level);
    instance->_currentLevelReward->Text = "+" + std::to_string(reward);
    instance->_nexttLevelReward->Text = "+" + std::to_string(stats->GetLevelReward(level));
    // Paid on each call, so call `Show` once for a level gained.
    PlayerPrefsKey::AddGameCoins(reward);
}

void UIUpgrade::Hide() {
    if (!instance || !instance->_game_obj) return;
    instance->_game_obj->SetActive(false);
    ShowBanner(Anchor::UpperCenter);
    // Starts the half second in which `PanelJustClosed` is true, so the closing tap can be told
    // from one meant for the room.
    UIMaskEvent::UIHideTime = Time::Now();
    SetVoiceLoop(RepeatStates::Restart);
}

void UIUpgrade::ButtonShare() {
    Desktop::ShareText("Share to Friends", "I find a cool Chirpo Game, the link is market://details?id=" +
                                               Product::PackageId() + " . Wish play with you.Come join me! ");
}

} // namespace chirpo
