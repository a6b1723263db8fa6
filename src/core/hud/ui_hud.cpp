/*
 * Drives the room display: it puts one room away and shows another, sometimes with an ad in
 * between, and keeps the gauges, the level and the coin offers up to date. A room change starts in
 * OpenScene, which notes the wanted room, and ends in ChangeRoom, reached at once or from an ad's
 * callback. Videos for room changes and for coins share one listener, so two flags tell EndVideo
 * what the video was for. The state manager holds the room on show, while this component holds the
 * one last asked for.
 */
#include "core/hud/ui_hud.h"

#include "chat/chat_control.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "core/util/ui_mask_event.h"
#include "core/view/living_room_camera_controller.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "rooms/bath_room_ui_control.h"

namespace chirpo {
namespace {

/// A pet that is more rested than this is offered no full sleep.
constexpr float kRested = 88;

// A scene may lack some rooms, so a null node is passed over here and callers need no test of
// their own.
void Switch(Node* node, bool on) {
    if (node) node->SetActive(on);
}

void Refresh(StatGauge* gauge, float value, bool is_first) {
    if (gauge) gauge->ChangePlayerStateValue(value, is_first);
}

} // namespace

void UIHUD::OnCreate() {
    instance = this;
    playerstatemanager = Find<PLayerStateManager>();
    if (!playerstatemanager) return;
    playerstatemanager->ExperienceChanged.Add(this, &UIHUD::ChangeCurrentLevelData);
    playerstatemanager->StatShown.Add(this, [this](Room gauge, float value) {
        // Matched by the room's value and not by position, so the order of this list is free,
        // unlike that of Pairs.
        const std::pair<Room, StatGauge*> gauges[] = {{Room::OutDoor, button_outdoor},
                                                      {Room::LivingRoom, button_indoor},
                                                      {Room::Kitchenroom, button_kitchenroom},
                                                      {Room::BathRoom, button_bathroom},
                                                      {Room::BedRoom, button_bedroom}};
        for (const auto& [room, button] : gauges)
            if (room == gauge) Refresh(button, value, false);
    });
}

void UIHUD::OnStart() {
    InitPanelData(true);
    // The first-load flag gets past the same-room test in OpenScene, so the starting room is set
    // up even if the manager already names it.
    OpenScene(CurrentRoom, true);
}

void UIHUD::Show() {
    if (instance) instance->_game_obj->SetActive(true);
}

void UIHUD::Hide() {
    if (instance) instance->_game_obj->SetActive(false);
}

void UIHUD::OpenScene(Room room, bool is_first_load) {
    // Compares with the manager's room, which ChangeRoom sets, and not with this component's own,
    // which may still be waiting for an ad to end. Asking for the room on show just refreshes the
    // gauges.
    if (room == playerstatemanager->CurrentRoom && !is_first_load) return InitPanelData(false);
    CurrentRoom = room;
    if (is_first_load) return ChangeRoom();
    PlayerPrefsKey::changeRoomNumber += 1;
    // True means that an ad has been started and its callback will call ChangeRoom. Calling it
    // here as well would change the room behind the ad and then again after it.
    if (!ShowRoomChangeAd()) ChangeRoom();
}

// Returns whether an ad was started. With both kinds ready the random draw decides: a draw of 0
// takes the video, a draw of 3 the interstitial. With one kind ready the draw has no say.
bool UIHUD::ShowRoomChangeAd() {
    const bool prefersVideo = Random.Int(0, 4) == 0;
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!ads || !PlayerPrefsKey::CanShowAds()) return false;
    const bool video = ads->IsVideoReady(), interstitial = ads->IsInterstitialReady();
    // Leaving here keeps the count of room changes, which goes back to 0 only when an ad is really
    // started.
    if (!video && !interstitial) return false;

    PlayerPrefsKey::changeRoomNumber = 0;
    PlayerPrefsKey::changeRoomShowAdsNumber += 1;
    if (video && (prefersVideo || !interstitial)) {
        // Set before the call, so that EndVideo finds it however soon the video ends.
        AdsRoomCall = true;
        VideoNetwork::Show(ads->VideoPlacement, *this);
    } else {
        ads->InterstitialClosed.Add(this, &UIHUD::AdsCallBack);
        ads->ShowInterstitial();
    }
    return true;
}

// Unsubscribes first, so that a later interstitial does not run this handler again for a change
// already made.
void UIHUD::AdsCallBack() {
    MobileAdsManager::Instance->InterstitialClosed.Remove(this);
    ChangeRoom();
}

// ChangeRoom indexes this array with the value of the room, so the entries must stand in the order
// of the Room enumeration. A new or moved room has to be matched here.
std::array<UIHUD::RoomPair, 5> UIHUD::Pairs() const {
    return {{{Room::OutDoor, outdoor_camera, outdoor_player},
             {Room::LivingRoom, livingroom_camera, livingroom_player},
             {Room::Kitchenroom, kitchen_camera, kitchen_player},
             {Room::BedRoom, bedroom_camera, bedroom_player},
             {Room::BathRoom, bathroom_camera, bathroom_player}}};
}

// Puts the other rooms away before it shows the new one, so that two cameras are not left on
// together. Listeners hear RoomLeft between the two steps and RoomEntered at the end.
void UIHUD::ChangeRoom() {
    ChatControl* chat = ChatControl::Instance.Get();
    if (chat && chat->_AIManager) chat->_AIManager->StopChat(false);
    // Set before the signals are raised, so that a listener that asks the manager for the room
    // gets the new one.
    playerstatemanager->CurrentRoom = CurrentRoom;
    if (BathRoomUIControl::instance) BathRoomUIControl::instance->BackToMainCameraposition(false);
    for (const auto& [room, camera, player] : Pairs()) {
        if (!camera || room == CurrentRoom) continue;
        // The controller is sent back while its node is still on; the next line switches that node
        // off.
        if (auto* controller = camera->GetInChildren<LivingRoomCameraController>(); controller && controller->IsLive())
            controller->MoveInitPostionIm();
        Switch(camera, false);
        Switch(player, false);
    }
    // The offer goes away at every change and can come back only in the bedroom branch below.
    Switch(_panelfullsleep, false);
    Switch(bathroom_statetrgger, CurrentRoom == Room::BathRoom);
    RoomLeft.Raise();

    const RoomPair shown = Pairs()[static_cast<size_t>(CurrentRoom)];
    // A room without a camera ends the change here: RoomLeft has been raised, but RoomEntered is
    // not.
    if (!shown.camera) return;
    Switch(shown.camera, true);
    Switch(shown.player, true);
    if (auto* pet = shown.player ? shown.player->Get<PlayerAniController>() : nullptr; chat && pet) chat->BindPet(*pet);
    // Both bounds are inclusive: a sleep value of 88 with 50 coins brings up the offer, while 89,
    // or 49 coins, does not.
    if (CurrentRoom == Room::BedRoom)
        Switch(_panelfullsleep,
               PlayerPrefsKey::GetStateSleepData() <= kRested && PlayerPrefsKey::GetGameCoins() >= kFullSleepPrice);
    RoomEntered.Raise(CurrentRoom);
}

void UIHUD::InitPanelData(bool is_first) {
    ChangeCurrentLevelData();
    ChangeValueOutDoor(is_first);
    ChangevalueInDoor(is_first);
    ChangeValueBathRoom(is_first);
    ChangeValueBedRoom(is_first);
    ChangeValuekithenRoom(is_first);
}

void UIHUD::ChangeCurrentLevelData() {
    const PLayerStateManager& stats = *playerstatemanager;
    // The share is clamped, so 150 points against a need of 100 show as 1, a full gauge.
    LevelFill->Show(stats.CurrentLevel(), Clamp01(stats.CurrentExp() / stats.GetLevelExp()));
}

void UIHUD::ChangeValueOutDoor(bool is_first) {
    Refresh(button_outdoor, playerstatemanager->PlayerValueHappy(), is_first);
}

void UIHUD::ChangevalueInDoor(bool is_first) {
    Refresh(button_indoor, playerstatemanager->PlayerValueIntelligence(), is_first);
}

void UIHUD::ChangeValuekithenRoom(bool is_first) {
    Refresh(button_kitchenroom, playerstatemanager->PlayerValueHunger(), is_first);
}

void UIHUD::ChangeValueBathRoom(bool is_first) {
    Refresh(button_bathroom, playerstatemanager->PlayerValueClean(), is_first);
}

void UIHUD::ChangeValueBedRoom(bool is_first) {
    Refresh(button_bedroom, playerstatemanager->PlayerValueSleep(), is_first);
}

void UIHUD::ButtonFullSleep() {
    if (playerstatemanager) playerstatemanager->ChangeValueSleep(100, true);
    PlayerPrefsKey::AddGameCoins(-kFullSleepPrice);
    // Reads the saved value again and uses the same bound as the offer in ChangeRoom, so the panel
    // stays if the pet is still not above 88.
    if (PlayerPrefsKey::GetStateSleepData() > kRested) Switch(_panelfullsleep, false);
}

void UIHUD::CancelAdsPanel() {
    WatchAdsPanel->SetActive(false);
    // Records the moment of closing in UIMaskEvent, which Interactable asks whether a panel has
    // just closed before it accepts a tap.
    UIMaskEvent::UIHideTime = Time::Now();
}

// Closes the panel first, whether or not an ad can be shown. If both kinds are ready the draw
// picks one, otherwise the ready one is used; with neither, nothing is shown and no coins are
// paid.
void UIHUD::WatchAds() {
    const bool prefersVideo = Random.Int(0, 2) == 0;
    CancelAdsPanel();
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!ads) return;
    if (ads->IsRewardedVideoReady() && (prefersVideo || !ads->IsRewardedAdReady())) {
        AdsRewardCall = true;
        VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    } else if (ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Add(this, &UIHUD::RewardAdCall);
        ads->ShowRewardedAd();
    }
}

void UIHUD::RewardAdCall() {
    MobileAdsManager::Instance->RewardAdClosed.Remove(this);
    // Closing the ad is not enough: coins are added only if the manager reports the reward as
    // finished.
    if (MobileAdsManager::Instance->IsRewardFinished) PlayerPrefsKey::AddGameCoins(kCoinsForAnAd);
}

// Every outcome goes on to EndVideo, even a skipped video, because a waiting room change is
// carried out there.
void UIHUD::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    if (state != VideoCompletion::Completed) Log::Debug("the video \"{}\" was not watched to its end", placementId);
    EndVideo(placementId, state == VideoCompletion::Completed);
}

void UIHUD::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                  const std::string& message) {
    Log::Warn("the video \"{}\" failed to show: {} {}", placementId, error, message);
    EndVideo(placementId, true); // not the child's fault
}

// Reads and clears each flag in one step, so a video is settled once. A skipped room video pays
// nothing but still changes the room; a completed coin video adds 10 coins and leaves the room as
// it is.
void UIHUD::EndVideo(const std::string& placementId, bool pays) {
    MobileAdsManager::Instance->ReloadVideoAds(placementId);
    if (std::exchange(AdsRewardCall, false) && pays) PlayerPrefsKey::AddGameCoins(kCoinsForAnAd);
    if (std::exchange(AdsRoomCall, false)) ChangeRoom();
}

} // namespace chirpo
