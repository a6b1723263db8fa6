#pragma once

#include "core/hud/gauges.h"
#include "core/pet/player_state_manager.h"
#include "platform/ad_networks.h"

namespace chirpo {

/// The display over a room scene: a button with a gauge for each room, the level, the full-sleep offer and the
/// watch-an-ad panel. It shows one room at a time, now and then with an ad in between.
class UIHUD : public Component, public VideoAdsShowListener {
public:
    using Room = PLayerStateManager::Room;

    static inline Ref<UIHUD> instance;

    /// What `Hide` hides. This component and the watch-an-ad panel lie outside it.
    Ref<Node> _game_obj;
    /// A room that the scene lacks has no button, camera or pet.
    Ref<StatGauge> button_outdoor, button_indoor, button_kitchenroom, button_bathroom, button_bedroom;
    /// Each is the node that holds the room's camera, and with it all that the camera sees.
    Ref<Node> outdoor_camera, livingroom_camera, kitchen_camera, bedroom_camera, bathroom_camera;
    Ref<Node> outdoor_player, livingroom_player, kitchen_player, bedroom_player, bathroom_player;
    Ref<Node> bathroom_statetrgger;
    Ref<LevelGauge> LevelFill;
    Ref<Node> _panelfullsleep, WatchAdsPanel;
    /// The room asked for last. It shows once the ad before it, if any, has ended.
    Room CurrentRoom = Room::OutDoor;

    /// At each change: once the old room has been put away, and then with the room that shows.
    Signal<> RoomLeft;
    Signal<Room> RoomEntered;

    static void Show();
    static void Hide();

    void OpenOutDoorScene() { OpenScene(Room::OutDoor, false); }
    void OpenLivingRoomScene() { OpenScene(Room::LivingRoom, false); }
    void OpenKitchenScene() { OpenScene(Room::Kitchenroom, false); }
    void OpenBedRoomScene() { OpenScene(Room::BedRoom, false); }
    void OpenBathRoomScene() { OpenScene(Room::BathRoom, false); }
    /// A scene's first load shows no ad and counts no change.
    void OpenScene(Room room, bool is_first_load);
    void ChangeRoom();

    void InitPanelData(bool is_first);
    void ChangeCurrentLevelData();
    void ChangeValueOutDoor(bool is_first);
    void ChangevalueInDoor(bool is_first);
    void ChangeValuekithenRoom(bool is_first);
    void ChangeValueBathRoom(bool is_first);
    void ChangeValueBedRoom(bool is_first);

    static constexpr int kFullSleepPrice = 50, kCoinsForAnAd = 10;
    void ButtonFullSleep();
    void ShowAdsPanel() { WatchAdsPanel->SetActive(true); }
    void CancelAdsPanel();
    void WatchAds();

private:
    struct RoomPair {
        Room room;
        Node *camera, *player;
    };

    void OnCreate() override;
    void OnStart() override;

    std::array<RoomPair, 5> Pairs() const;
    bool ShowRoomChangeAd();
    void AdsCallBack();
    void RewardAdCall();
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void EndVideo(const std::string& placementId, bool pays);

    Ref<PLayerStateManager> playerstatemanager;
    /// The video now showing is for a room change, or for coins.
    bool AdsRoomCall = false, AdsRewardCall = false;
};

} // namespace chirpo
