#pragma once

#include "core/pet/player_ani_controller.h"
#include "engine/ui/color_tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace chirpo {

class GetOpenAIAudio;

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
    /// The longer list of our apps, over the more-apps panel; optional.
    Ref<Node> MoreAppList;
    /// The toy box's close button, which the back key presses too; optional.
    Ref<Button> CloseProps;
    Ref<Label> CoinLabel;
    /// The fades of the rate and the exit panel's backgrounds, played afresh each time the panel opens; optional.
    Ref<ColorTween> RateBack, ExitBack;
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

    // The talk button, through which a pet with the chat layer is asked a question. Its recording goes to the
    // recognition upload, and the chat brain answers; this screen shows listening, thinking and speaking meanwhile.
    Ref<Node> circle1, circle2, thinkUI;
    /// The listening indicator, the waiting circle and the speaking indicator. Each is shown while its state lasts.
    Ref<Node> listeningAnim, waitingCircleAnim, speakingAnim;
    SoundPtr audioClip;
    Ref<GetOpenAIAudio> AIAudio;
    std::string deviceName;
    bool loop = false;
    int recordLength = 10, sampleRate = 16000;
    float startRecordTime = 0;

    void StartRecoed();
    void EndRecord();
    /// The talk button's recording is under way.
    bool IsRecording() const;
    void Thinking(bool value);
    void ListenAnim(bool value);
    void SetThinkUI(bool value);
    void SetSpeakAnim(bool value);
    void WaitingAnim(bool value);
    void StopChat();

private:
    /// Follows the chat brain, so that the indicators and the pet's flags end with the exchange, however it ends.
    void FollowChat();
    bool followingChat_ = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void SetPanel(const std::string& panelName, bool shown);
    void SetRepeat(RepeatStateMachine::RepeatStates state);
};

} // namespace chirpo
