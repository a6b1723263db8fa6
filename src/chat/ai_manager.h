#pragma once

#include "chat/chat_brain.h"
#include "chat/chat_panels.h"
#include "core/pet/player_ani_controller.h"
#include "engine/scene/scenes.h"
#include "engine/ui/lists.h"
#include "platform/ad_networks.h"

/// The chat brain on the persistent chat object. A talk-button recording is written as a WAV file and uploaded for
/// recognition; the question becomes the child's bubble and is answered from the answer cache or by the chat service;
/// the answer becomes the pet's bubble, is cached, and is spoken while the bound pet shows listening, thinking and
/// speaking in turn. When the pet idles for 20 seconds the chat offers a prompt.
///
///     Chat::AIManager& brain = *ChatControl::Instance->_AIManager;
///     brain.SendMessageByPrompt("What is your name?");      // as if the child had asked
///     brain.StopChat(false);                                // drops what is pending, back to waiting
///
/// Main thread only. Requests are routines resumed by the frame loop; their answers come back here.
namespace chirpo {

class GetOpenAIAudio;
class CircularDictionary;

namespace Chat {

class GetOpenAIChat;
class TextToSpeech;

class AIManager : public ChatBrain, public VideoAdsShowListener {
public:
    static constexpr int kMaxBubbles = 50;
    static constexpr float kIdlePromptAfter = 20, kPromptShownFor = 10, kShortestRecording = 1;
    static constexpr int kRepliesPerNativeAd = 12;

    Ref<Node> ButtonTalk;
    /// Build one bubble under the list.
    Template MessagePrefabME, MessagePrefabAI;
    Ref<Node> Info_Thinking, Info_TalkWaiting, Info_TalkRunning, Panel_Prompt, Talk_Mic, Talk_Speaker;
    Ref<Animator> Panel_PromptAnim;
    /// Each child is one bubble, stacked from the top.
    Ref<Node> Content;
    Ref<ScrollList> Scrollrect;
    Ref<Label> TextPrompt;
    Ref<GetOpenAIChat> AIChat;
    Ref<GetOpenAIAudio> AIAudio;
    Ref<SpectrumVis> Spectrum;
    Ref<TextToSpeech> Speaker;
    Ref<CircularDictionary> ChatDictionary;
    Ref<PlayerAniController> PlayerAni;
    Ref<Animator> playerAnimator;
    int messageCount = 0;
    bool canShowNative = false;
    /// Bubbles are added to the list only when set.
    bool canShowMessage = false;
    bool canShowPrompt = false;
    bool canAutoMove = true;
    std::vector<PromptArray> Prompts;
    float idleWaitTime = 0;
    int previousIndex = -1;
    /// Indexes into `Prompts`, or -1.
    int currentPromptArray = -1, currentPromptIndex = 0, selectPromptArray = -1;
    bool CanRepeat = false;
    SoundPtr audioClip;
    std::string deviceName;
    bool loop = false;
    int recordLength = 20, sampleRate = 16000;
    float startRecordTime = 0;
    std::string keyMessage;
    bool VideoAdsCall = false, VideoAdsCall2 = false;

    /// Where the talk button's recording is written, under the data folder.
    static constexpr const char* kRecording = "/Audio/test.wav";
    static constexpr const char* kMessageCount = "Game_MessageCount";

    AIState CurrentState() const override { return state; }
    /// Also sets the pet's pose and the talk button's icons.
    void CurrentState(AIState value) override;

    void StartRecoed();
    void EndRecord();
    void SendMessageByAudio(const std::string& msg, bool isError) override;
    void AddMessagePrefab(const std::string& sender, const std::string& msg, bool isError) override;
    void SendMessageByPrompt(const std::string& message);
    void SendMessageByPrompt();
    void SpeakOut(const std::string& msg);
    void StopChat(bool isStop);
    void ShowChat();
    void RestartChat() { CurrentState(AIState::Null); }
    void SelectPrompt(const std::string& type);
    /// Offers a prompt now, as twenty idle seconds would: a bubble while the list is shown, else the prompt panel.
    void OfferPrompt() { ShowPrompt(); }
    bool CurrentPromptHaveAction() const;
    std::string CurrentPromptAction() const;
    bool CanShowNativeAds() const { return canShowNative; }
    void SetCanShowNativeAds(bool value) { canShowNative = value; }
    void FailedToLoadNativeAds() { canShowNative = true; }
    bool CanShowRewardAds() const;
    void ShowRewardAds();

    /// The prompt on show, for the prompt panel's button.
    const std::string& PromptText() const;

private:
    void OnStart() override;
    void OnFrame() override;

    void InitPrompt();
    void ShowPrompt();
    void AddIdleBubble(const std::string& text, int index);
    void DelayHidePrompt();
    void AskQuestion(const std::string& question);
    Node* AddBubble(const Template& make);
    void CountNativeAd();
    void SetActive(const Ref<Node>& node, bool on) const;
    bool ListShown() const;
    const PromptArray* ShownSet() const;
    void AddMessagePoint();

    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void RewardVideoEnded(const std::string& placementId);
    void RewardAdClosed();

    AIState state = AIState::Null;
};

} // namespace Chat
} // namespace chirpo
