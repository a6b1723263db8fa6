#pragma once

#include "chat/ai_manager.h"

/// The one owner of the chat, on the persistent chat object that the first scene makes. It holds the chat brain, the
/// speech output and the two chat panels, binds the chat to the pet of a newly loaded hub, and is what the panels'
/// buttons call. It also paces interstitials around chat actions, and tries one ad the first time the chat closes.
///
///     ChatControl::Instance->_AIManager->StopChat(false);   // the pet was poked
///     ChatControl::Instance->SendMessageByPrompt("What is your name?");
///
/// Lives for the whole run; a second copy made by a later scene removes itself. Main thread.
namespace chirpo {

class ChatControl : public Component, public VideoAdsShowListener {
public:
    static inline Ref<ChatControl> Instance;
    /// The scenes whose pet chats.
    static constexpr std::array<const char*, 2> kPetScenes{"GameScene", "GameScene2"};

    Ref<Chat::AIManager> _AIManager;
    Ref<Chat::TextToSpeech> Speech;
    Ref<Node> Panel_Chat, Panel_Prompt;
    std::vector<Ref<Node>> AIObjects;
    bool haveShowAds = false;
    std::string speakMessage;
    int adsCount = 0;
    bool VideoAdsCall = false, VideoAdsCall2 = false;

    void ShowChat();
    void HideChat();
    void SpeakByMessage(const std::string& msg);
    void SendMessageByPrompt(const std::string& msg);
    void SendMessageByPrompt();
    void PlayActionByPrompt(const std::string& actionName);
    void SelectPromptType(const std::string& type);
    void AddAdsCount() { ++adsCount; }
    bool NativeAdsState() const { return _AIManager && _AIManager->CanShowNativeAds(); }
    void SetNativeAdsState(bool value) {
        if (_AIManager) _AIManager->SetCanShowNativeAds(value);
    }
    void FailedToLoadNativeAds() {
        if (_AIManager) _AIManager->FailedToLoadNativeAds();
    }

    /// Binds the chat to a pet: its avatar, its animator and the source that its answers play on.
    void BindPet(PlayerAniController& pet);
    /// The room UI that hosts the panels, looked up again once the stored one is gone or its room is hidden; null
    /// while no room on show has one.
    UIChat* RoomUI();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded();
    void HideStep();
    void ClosingAdClosed();
    void SpeakAdClosed();
    /// Counts a chat action, and tries an interstitial at the third and the fifth of the run.
    bool CountedActionShowsAd();

    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void ClosingVideoEnded(const std::string& placementId);

    Ref<UIChat> uiChat;
};

} // namespace chirpo
