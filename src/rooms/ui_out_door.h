#pragma once

#include "core/pet/player_ani_controller.h"
#include "engine/ui/label.h"

namespace chirpo {

/// The yard's screen, from which the rest of the app is reached. It stays active in every room of the hub, where it
/// answers the back key; only its menu comes and goes with the yard.
class UIOutDoor : public Component {
public:
    static inline Ref<UIOutDoor> instance;

    /// By default the pet that is shown at start.
    Ref<PlayerAniController> playerSet;
    Ref<Node> MenuPanel, MoreAppPanel, RatePanel, ExitPanel, PropsPanel, CoinObj;
    /// The picture map of the places that the yard leads to; optional.
    Ref<Node> PlacesPanel;
    Ref<Label> CoinLabel;
    /// Links to the store pages of our other apps.
    std::vector<std::string> moreApp;
    /// For happiness, cleanliness, hunger, sleep and intelligence, and for when all have run low.
    std::array<std::string, 6> notifiMessage{"Play with me!",
                                             "I really want to go to the bathroom!",
                                             "I'm hungry, come and feed me!",
                                             "I'm sleepy and need a break!",
                                             "Come and learn with me~",
                                             "I miss you!"};

    void ChangeCoinNum();
    void ExitOutScene();
    /// Only "PropsPanel" is known. It takes the place of the pet, the menu and the coins.
    void ShowPanel(const std::string& panelName) { SetPanel(panelName, true); }
    void HidePanel(const std::string& panelName) { SetPanel(panelName, false); }
    void ClickPlayerAni(const std::string& name) { playerSet->ClickAniButton(name); }

    void SmallGames();
    void GoKitChen();
    void GoLivingRoom();
    void GoBedRoom();
    void GoMath();
    void GoDressUp();
    void GoZoo();
    void GoFarm();
    void GoRacer();
    void StudyEnglish();

    void ShowPlaces();
    void ClosePlaces();

    void ShowMoreApp();
    void CloseMoreApp();
    /// The name is an index into `moreApp`. Anything else does nothing.
    void ClickMoreApp(const std::string& ButtonName);
    // These two panels stop the game's time.
    void ShowRatePanel();
    void CloseRatePanel();
    void Rate();
    void Share();
    static void ShareInvitation();
    void ShowExitPanel();
    void HideExitPanel();
    void Exit();

    /// Picks a reminder for when one of the stats will have run low.
    void SetNitifi();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void SetPanel(const std::string& panelName, bool shown);
    void SetRepeat(RepeatStateMachine::RepeatStates state);
};

} // namespace chirpo
