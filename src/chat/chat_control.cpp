/*
 * Keeps one chat owner across scenes and passes the panels' buttons on to the chat brain, with ads
 * in between. A scene load binds the brain to a pet or stops it, and an unload hides both panels.
 * Closing the chat and speaking a message can be put off until an ad ends, when a callback
 * finishes the step; prompts and actions go ahead at once even if an ad is shown. The counted
 * actions share adsCount, so each one moves the pace for the others.
 */
#include "chat/chat_control.h"

#include "ads/mobile_ads_manager.h"
#include "chat/text_to_speech.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace chirpo {
namespace {

using AIState = Chat::AIManager::AIState;

/// The counted chat actions, from 0, that may bring an interstitial: the third and the fifth of the run.
constexpr std::array kAdActions{2, 4};

MobileAdsManager* Ads() { return MobileAdsManager::Instance.Get(); }

} // namespace

void ChatControl::OnCreate() {
    if (Instance && Instance.Get() != this) {
        Self().Destroy();
        return;
    }
    Self().MakePersistent();
    Instance = this;
}

void ChatControl::OnEnable() {
    // A duplicate on its way out must not subscribe, or scene events would be handled twice.
    if (Instance.Get() != this) return;
    Scenes::Loaded.Add(this, &ChatControl::OnSceneLoaded);
    Scenes::Unloaded.Add(this, &ChatControl::OnSceneUnloaded);
}

void ChatControl::OnStart() {
    if (Instance.Get() != this) return;
    for (const Ref<Node>& node : AIObjects)
        if (node) node->SetActive(true);
}

void ChatControl::OnSceneUnloaded() {
    if (Panel_Prompt) Panel_Prompt->SetActive(false);
    // The chat screen belongs to the scene that opened it; the next scene starts without it.
    if (Panel_Chat) Panel_Chat->SetActive(false);
}

void ChatControl::OnSceneLoaded(const std::string& name) {
    Log::Info("Load Scene: {}", name);
    if (!_AIManager) return;
    if (std::ranges::find(kPetScenes, name) == kPetScenes.end()) return _AIManager->StopChat(true);
    // The hub's first room is the yard, whose pet chats. The HUD binds the pet of each room it shows.
    std::vector<PlayerAniController*> pets = FindAll<PlayerAniController>();
    // The first pet with hasAI wins, and failing that the first one found. With no pet in the
    // scene the earlier binding stays.
    const auto chatting = std::ranges::find_if(pets, [](PlayerAniController* pet) { return pet->hasAI; });
    if (chatting != pets.end()) BindPet(**chatting);
    else if (!pets.empty()) BindPet(*pets.front());
    // Only a stopped brain is set going again; any other state is left alone. CanRepeat decides
    // whether it resumes in Repeat or Null.
    if (_AIManager->CurrentState() == AIState::Stop)
        _AIManager->CurrentState(_AIManager->CanRepeat ? AIState::Repeat : AIState::Null);
}

void ChatControl::BindPet(PlayerAniController& pet) {
    if (!_AIManager) return;
    _AIManager->PlayerAni = pet;
    _AIManager->playerAnimator = pet.Self().Get<Animator>();
    // Answers play on the pet's own source, so this has to follow each change of pet.
    if (Speech) Speech->_AudioSource = pet.AudioSet;
}

UIChat* ChatControl::RoomUI() {
    // Each room may have its own: the one of a room no longer shown gives way to the one on show.
    if (uiChat && uiChat->IsLive()) return uiChat.Get();
    // The first live one is stored, so later calls skip the search until it is gone or hidden.
    for (UIChat* shown : FindAll<UIChat>())
        if (shown->IsLive()) return (uiChat = shown).Get();
    return nullptr;
}

void ChatControl::ShowChat() {
    if (_AIManager) _AIManager->ShowChat();
}

// ---- Closing

void ChatControl::HideChat() {
    // The exchange sets the flag on the first call even if no ad turns out to be ready, so later
    // closes go straight to HideStep.
    if (std::exchange(haveShowAds, true)) return HideStep();
    MobileAdsManager* ads = Ads();
    if (ads && MobileAdsManager::IsCanRequestAds() && ads->IsVideoAdsReady) {
        // Tells ClosingVideoEnded that the chat is waiting to close. The panel stays open until
        // the video completes or fails.
        VideoAdsCall = true;
        return VideoNetwork::Show(ads->VideoPlacement, *this);
    }
    if (ads && ads->IsInterstitialReady()) {
        ads->InterstitialClosed.Add(this, &ChatControl::ClosingAdClosed);
        return ads->ShowInterstitial();
    }
    HideStep();
}

void ChatControl::HideStep() {
    if (UIChat* ui = RoomUI()) ui->HidePanel("Chat");
    if (_AIManager) _AIManager->StopChat(false);
}

void ChatControl::ClosingAdClosed() {
    // The signal is shared by all interstitials; staying subscribed would close the chat again
    // after an unrelated one.
    if (Ads()) Ads()->InterstitialClosed.Remove(this);
    HideStep();
}

void ChatControl::ClosingVideoEnded(const std::string& placementId) {
    if (Ads()) Ads()->ReloadVideoAds(placementId);
    // Failure and completion both end here, so the chat closes whether or not the video was
    // watched. The flags are cleared afterwards, so a further callback hides nothing.
    if (VideoAdsCall) HideStep();
    VideoAdsCall = VideoAdsCall2 = false;
}

void ChatControl::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                        const std::string& message) {
    Log::Info("ChatControl video failed: {} {}", error, message);
    ClosingVideoEnded(placementId);
}

void ChatControl::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    constexpr std::array kStates{"Skipped", "Completed", "Unknown"};
    // The names follow the order of VideoCompletion; at throws for a value beyond the list.
    Log::Info("ChatControl video {}: {}", placementId, kStates.at(static_cast<size_t>(state)));
    ClosingVideoEnded(placementId);
}

void ChatControl::OnVideoAdsShowStart(const std::string& placementId) {
    Log::Info("ChatControl video started: {}", placementId);
}

void ChatControl::OnVideoAdsShowClick(const std::string& placementId) {
    Log::Info("ChatControl video clicked: {}", placementId);
}

// ---- Counted actions

bool ChatControl::CountedActionShowsAd() {
    // The test uses the count before this action: calls one to five see 0 to 4, so the third and
    // fifth match. The count moves even when no ad is ready, so a missed turn is not made up.
    const int before = adsCount++;
    // True also guarantees that Ads() is not null, which the callers rely on when they use it
    // unchecked.
    return std::ranges::find(kAdActions, before) != kAdActions.end() && Ads() && Ads()->IsInterstitialReady();
}

void ChatControl::SpeakByMessage(const std::string& msg) {
    if (!CountedActionShowsAd()) {
        if (_AIManager) _AIManager->SpeakOut(msg);
        return;
    }
    // The closing signal carries no arguments, so the message waits in a member for SpeakAdClosed.
    speakMessage = msg;
    Ads()->InterstitialClosed.Add(this, &ChatControl::SpeakAdClosed);
    Ads()->ShowInterstitial();
}

void ChatControl::SpeakAdClosed() {
    if (Ads()) Ads()->InterstitialClosed.Remove(this);
    if (_AIManager) _AIManager->SpeakOut(speakMessage);
}

void ChatControl::SendMessageByPrompt(const std::string& msg) {
    if (CountedActionShowsAd()) Ads()->ShowInterstitial();
    if (_AIManager) _AIManager->SendMessageByPrompt(msg);
}

void ChatControl::SendMessageByPrompt() {
    if (!_AIManager) return;
    // A prompt with an action plays it and returns, so the chat panel is not opened and no message
    // is sent.
    if (_AIManager->CurrentPromptHaveAction()) return PlayActionByPrompt(_AIManager->CurrentPromptAction());
    if (UIChat* ui = RoomUI()) ui->ShowPanel("Chat");
    _AIManager->SendMessageByPrompt();
}

void ChatControl::PlayActionByPrompt(const std::string& actionName) {
    if (CountedActionShowsAd()) Ads()->ShowInterstitial();
    if (UIChat* ui = RoomUI()) ui->PlayAction(actionName);
}

void ChatControl::SelectPromptType(const std::string& type) {
    if (_AIManager) _AIManager->SelectPrompt(type);
}

} // namespace chirpo
