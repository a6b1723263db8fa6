/*
 * Runs the spoken chat as a state machine: a recording or a typed prompt becomes a question, the
 * question gets an answer from the cache or the chat service, and the answer is shown and spoken.
 * `AskQuestion` is where both sources of questions meet, and `AddMessagePrefab` handles both sides
 * of the talk, switching the talk button and the info panels as it goes. `keyMessage` carries the
 * question from its own bubble to the answer's, where the pair is cached. `Stop` is the state in
 * which late answers, prompts and frame work are ignored until another state is set.
 */
#include "chat/ai_manager.h"

#include "ads/mobile_ads_manager.h"
#include "chat/circular_dictionary.h"
#include "chat/get_open_ai_audio.h"
#include "chat/get_open_ai_chat.h"
#include "chat/save_wav.h"
#include "chat/text_to_speech.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/anim/animator.h"
#include "engine/audio/microphone.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "platform/localisation.h"
#include "platform/prefs.h"

namespace chirpo::Chat {
namespace {

using enum AIManager::AIState;

constexpr const char* kMe = "ME";
constexpr const char* kPet = "Alpha";
constexpr int kPromptAnimations = 3;
// Compared with the squared scroll speed, so the sign does not matter: 1e-10 corresponds to a
// speed of 0.00001.
constexpr float kStillScroll = 1e-10f;

std::string WithoutLineBreaks(std::string text) {
    std::erase(text, '\n');
    return text;
}

} // namespace

void AIManager::SetActive(const Ref<Node>& node, bool on) const {
    if (node) node->SetActive(on);
}

// Clears the three poses before setting at most one, so no pose survives from the previous state.
// Without a bound pet only `state` changes, and the talk icons stay as they were.
void AIManager::CurrentState(AIState value) {
    if (PlayerAni) {
        PlayerAni->SetListenState(false);
        PlayerAni->SetTalkState(false);
        PlayerAni->SetThinkState(false);
        SetActive(Talk_Speaker, false);
        SetActive(Talk_Mic, true);
        if (value == WatingText || value == WatingAudioToText) PlayerAni->SetThinkState(true);
        if (value == Speaking) {
            PlayerAni->SetTalkState(true);
            SetActive(Talk_Speaker, true);
            SetActive(Talk_Mic, false);
        }
        if (value == Record) PlayerAni->SetListenState(true);
    }
    state = value;
}

void AIManager::OnStart() { InitPrompt(); }

// Clears each list before filling it, so a second run does not double the entries.
void AIManager::InitPrompt() {
    for (PromptArray& set : Prompts) {
        set.Prompt.clear();
        for (const std::string& term : set.PromptTerm)
            set.Prompt.push_back(Localisation::Get(term, PlayerPrefsKey::Locale));
        set.Question.clear();
        // Questions are matched to prompts by index, so surplus question terms are dropped: three
        // question terms with two prompt terms give two questions. `Question` may still be shorter
        // than `Prompt`, which is why its readers check the bounds.
        const size_t questions = std::min(set.QuestionTerm.size(), set.PromptTerm.size());
        for (size_t i = 0; i < questions; ++i)
            set.Question.push_back(Localisation::Get(set.QuestionTerm[i], PlayerPrefsKey::Locale));
    }
}

bool AIManager::ListShown() const { return Content && Content->IsActive(); }

void AIManager::OnFrame() {
    if (state == Stop) return;
    if (state != Repeat && Scrollrect) {
        // A list that is moving on its own or under a finger switches following off. It stays off
        // until `AddMessagePrefab` finds the list still when a later message arrives.
        if (Scrollrect->Speed() * Scrollrect->Speed() >= kStillScroll) canAutoMove = false;
        // The step is the whole range times the frame time, so a full scroll from top to bottom
        // takes about one second whatever the frame rate.
        const float range = Scrollrect->Range();
        if (canAutoMove && Scrollrect->Offset() < range)
            Scrollrect->ScrollTo(Scrollrect->Offset() + range * Time::Delta());
    }
    // Copies the newest samples, as many as the display holds, ending at the microphone's
    // position. Early in a recording there are fewer: at position 100 with 256 slots, `from` is 0
    // and only the first 100 slots are written.
    if (state == Record && Spectrum && audioClip && Microphone::IsRecordingInto(audioClip)) {
        const std::vector<float>& samples = audioClip->Data().values;
        const int end = Microphone::Position();
        const int from = std::max(end - static_cast<int>(Spectrum->Spects.size()), 0);
        for (int i = from, j = 0; i < end && j < std::ssize(Spectrum->Spects); ++i, ++j)
            Spectrum->Spects[static_cast<size_t>(j)] = samples[static_cast<size_t>(i)];
    }
    // Idle time must be unbroken: one frame in another state or another animation sets the count
    // back to zero.
    const bool waiting = state == Null || state == Repeat;
    if (playerAnimator && waiting && playerAnimator->Current().tag == "Idle") {
        idleWaitTime += Time::Delta();
        if (idleWaitTime > kIdlePromptAfter) {
            idleWaitTime = 0;
            ShowPrompt();
        }
    } else {
        idleWaitTime = 0;
    }
}

// ---- Recording

void AIManager::StartRecoed() {
    if (Speaker) Speaker->Stop();
    // Drops an `EndRecord` left from an earlier recording, which would cut this one short, and the
    // pending hiding of the prompt panel, which is hidden below anyway.
    CancelTimers();
    CurrentState(Record);
    startRecordTime = Time::Now();
    audioClip = Microphone::Start(static_cast<float>(recordLength), sampleRate, loop);
    SetActive(Panel_Prompt, false);
    SetActive(Info_TalkRunning, true);
    // Ends one second before the clip is full, at 19 seconds for the default length of 20, while
    // the microphone is still recording into it.
    After("EndRecord", static_cast<float>(recordLength - 1), &AIManager::EndRecord);
}

void AIManager::EndRecord() {
    // Read before anything is stopped, because `Microphone::Stop` would make the answer false.
    const bool recording = audioClip && Microphone::IsRecordingInto(audioClip);
    CancelTimer("EndRecord");
    SetActive(Info_TalkRunning, false);
    if (!recording) {
        // Someone else took the microphone, or there never was a recording: back to waiting.
        if (state == Record) CurrentState(Null);
        SetActive(ButtonTalk, true);
        return;
    }
    CurrentState(Null);
    Microphone::Stop();
    // Under a second counts as an accidental tap: nothing is saved or sent, and the button comes
    // back.
    if (Time::Now() - startRecordTime < kShortestRecording) {
        SetActive(Info_Thinking, false);
        SetActive(ButtonTalk, true);
        return;
    }
    SetActive(ButtonTalk, false);
    SetActive(Info_TalkWaiting, true);
    CurrentState(WatingAudioToText);
    // A failed write must not send the previous recording in place of this one.
    if (!SaveWav::Save(kRecording, audioClip->Data()) || !AIAudio) return SendMessageByAudio("", true);
    AIAudio->SendFile(kRecording);
}

// Takes the result of speech recognition. An error and an empty text both return to waiting with
// the talk button shown; only a non-empty text goes on as a question.
void AIManager::SendMessageByAudio(const std::string& msg, bool isError) {
    if (state == Stop) return;
    if (isError) {
        CurrentState(Null);
        return AddMessagePrefab(kMe, msg, true);
    }
    if (msg.empty()) {
        CurrentState(Null);
        SetActive(Info_Thinking, false);
        SetActive(Info_TalkWaiting, false);
        SetActive(ButtonTalk, true);
        return;
    }
    AskQuestion(msg);
}

void AIManager::AskQuestion(const std::string& question) {
    // A question asked while another is out replaces it, so that no answer is filed under the wrong question.
    if (state == WatingText && AIChat) AIChat->CancelRequest();
    AddMessagePrefab(kMe, question, false);
    // `AddMessagePrefab` ignores messages while stopped, so the question must not be sent either.
    if (state == Stop) return;
    CurrentState(WatingText);
    const std::string cached = ChatDictionary ? ChatDictionary->HasFuzzyString(question) : std::string();
    // A cached answer takes the same path as a fresh one, so it is also shown, spoken and counted
    // towards the next native ad.
    if (!cached.empty()) return AddMessagePrefab(kPet, cached, false);
    if (AIChat) AIChat->SendQuestion(question + ".");
    else AddMessagePrefab(kPet, Localisation::Get("ConnectInternet", PlayerPrefsKey::Locale), true);
}

void AIManager::SendMessageByPrompt(const std::string& message) { AskQuestion(message); }

void AIManager::SendMessageByPrompt() {
    const PromptArray* set = ShownSet();
    if (!set || currentPromptIndex >= std::ssize(set->Question)) return;
    AskQuestion(set->Question[static_cast<size_t>(currentPromptIndex)]);
}

// ---- Bubbles

Node* AIManager::AddBubble(const Template& make) {
    // Null is an ordinary result here, as when the list is not to be filled; callers skip the
    // bubble but carry on with speech and state.
    if (!canShowMessage || !Content || !make) return nullptr;
    // The oldest bubble goes at once, before the new one is made, so the list never grows past
    // `kMaxBubbles` through this method.
    if (std::ssize(Content->Children()) >= kMaxBubbles) Content->Children().front()->DestroyNow();
    return &Spawn(make, Content.Get());
}

void AIManager::AddMessagePrefab(const std::string& sender, const std::string& msg, bool isError) {
    if (canShowMessage) canAutoMove = !Scrollrect || Scrollrect->Speed() * Scrollrect->Speed() < kStillScroll;
    if (state == Stop) return;
    if (sender == kMe && !isError) {
        SetActive(Info_Thinking, true);
        SetActive(Info_TalkWaiting, false);
        SetActive(ButtonTalk, false);
        if (Node* bubble = AddBubble(MessagePrefabME)) bubble->Need<Message>().SetText(msg, Message::kPlain, "");
        // Kept even when no bubble was made, since the answer is cached under it.
        keyMessage = msg;
        Prefs::SetInt(kMessageCount, Prefs::GetInt(kMessageCount) + 1);
        return;
    }
    if (sender == kMe) {
        SetActive(Info_Thinking, false);
        SetActive(Info_TalkWaiting, false);
        SetActive(Info_TalkRunning, false);
        SetActive(ButtonTalk, true);
        keyMessage.clear();
        return;
    }
    if (sender != kPet) return;
    // Set before speaking, so that a state set by the speaker is not overwritten here.
    CurrentState(Null);
    std::string spoken = msg;
    if (!isError) {
        if (Node* bubble = AddBubble(MessagePrefabAI)) bubble->Need<Message>().SetText(msg, Message::kReplay, "");
        // An answer whose question was cleared, for instance by `StopChat`, is not cached.
        if (!keyMessage.empty() && !msg.empty() && ChatDictionary) ChatDictionary->Add(keyMessage, msg);
        spoken = WithoutLineBreaks(msg);
    }
    // An error text is spoken too, though it gets neither a bubble nor a cache entry.
    if (Speaker) Speaker->SpeakOut(spoken);
    keyMessage.clear();
    SetActive(Info_Thinking, false);
    SetActive(ButtonTalk, true);
    CountNativeAd();
}

// Counting pauses while an ad is already due. The twelfth reply sets the flag and restarts the
// count at zero; idle prompts shown as bubbles count as replies.
void AIManager::CountNativeAd() {
    if (canShowNative) return;
    if (++messageCount >= kRepliesPerNativeAd) {
        messageCount = 0;
        canShowNative = true;
    }
}

// ---- Prompts

const PromptArray* AIManager::ShownSet() const {
    if (currentPromptArray >= 0 && currentPromptArray < std::ssize(Prompts))
        return &Prompts[static_cast<size_t>(currentPromptArray)];
    return nullptr;
}

const std::string& AIManager::PromptText() const {
    static const std::string none;
    const PromptArray* set = ShownSet();
    return set && currentPromptIndex < std::ssize(set->Prompt) ? set->Prompt[static_cast<size_t>(currentPromptIndex)]
                                                               : none;
}

void AIManager::SelectPrompt(const std::string& type) {
    Log::Info("type == {}", type);
    const auto found = std::ranges::find(Prompts, type, &PromptArray::PromptType);
    // An unknown type leaves -1, for which `ShowPrompt` falls back to the first set.
    selectPromptArray = found == Prompts.end() ? -1 : static_cast<int>(found - Prompts.begin());
    if (selectPromptArray >= 0 && type != "Normal") ShowPrompt();
}

void AIManager::ShowPrompt() {
    const int setIndex = selectPromptArray >= 0 ? selectPromptArray : 0;
    if (setIndex >= std::ssize(Prompts)) return;
    const PromptArray& set = Prompts[static_cast<size_t>(setIndex)];
    const int count = static_cast<int>(set.Prompt.size());
    if (count == 0) return;
    // Never the same prompt twice in a row, unless the set has only one.
    int index = Random.Int(0, count);
    while (count > 1 && index == previousIndex) index = Random.Int(0, count);
    // Must be set before `AddIdleBubble`, which reads its set through `currentPromptArray`.
    currentPromptArray = setIndex;
    currentPromptIndex = index;
    const std::string& text = set.Prompt[static_cast<size_t>(index)];

    if (ListShown()) {
        SetActive(Panel_Prompt, false);
        AddIdleBubble(text, index);
    } else {
        // Without this, the timer of an earlier prompt would hide the new one before its ten
        // seconds are up.
        CancelTimer("DelayHidePrompt");
        SetActive(Panel_Prompt, true);
        if (Panel_PromptAnim)
            Panel_PromptAnim->SetTrigger("Show_" + std::to_string(Random.Int(1, kPromptAnimations + 1)));
        After("DelayHidePrompt", kPromptShownFor, &AIManager::DelayHidePrompt);
        if (!CanRepeat && Speaker) Speaker->SpeakOut(text);
    }
    if (TextPrompt) TextPrompt->Text = text;
    previousIndex = index;
}

void AIManager::DelayHidePrompt() { SetActive(Panel_Prompt, false); }

void AIManager::AddIdleBubble(const std::string& text, int index) {
    if (state == Stop) return;
    CurrentState(Null);
    const PromptArray& set = Prompts[static_cast<size_t>(currentPromptArray)];
    const auto at = static_cast<size_t>(index);
    if (Node* bubble = AddBubble(MessagePrefabAI)) {
        Message& message = bubble->Need<Message>();
        // The set's lists may differ in length, so each is checked. An action needs both its flag
        // and its name, while missing sprites become empty strings; otherwise the bubble offers
        // the question, or plain text when there is none.
        if (at < set.HaveAction.size() && set.HaveAction[at] && at < set.ActionName.size())
            message.SetText(text, set.ActionName[at],
                            at < set.ActionSpriteNormel.size() ? set.ActionSpriteNormel[at] : "",
                            at < set.ActionSpritePress.size() ? set.ActionSpritePress[at] : "");
        else if (at < set.Question.size()) message.SetText(text, Message::kQuestion, set.Question[at]);
        else message.SetText(text, Message::kPlain, "");
    }
    if (Speaker) Speaker->SpeakOut(text);
    CountNativeAd();
}

bool AIManager::CurrentPromptHaveAction() const {
    const PromptArray* set = ShownSet();
    const auto at = static_cast<size_t>(currentPromptIndex);
    return set && at < set->HaveAction.size() && set->HaveAction[at];
}

std::string AIManager::CurrentPromptAction() const {
    const PromptArray* set = ShownSet();
    const auto at = static_cast<size_t>(currentPromptIndex);
    return set && at < set->ActionName.size() ? set->ActionName[at] : std::string();
}

// ---- Stopping and speaking

void AIManager::StopChat(bool isStop) {
    switch (state) {
    case WatingText:
        if (AIChat) AIChat->CancelRequest();
        break;
    case WatingAudioToText:
        if (AIAudio) AIAudio->CancelRequest();
        break;
    case WatingTextToAudio:
        if (Speaker) Speaker->Stop();
        break;
    case Speaking:
        if (Speaker) Speaker->StopSpeak();
        break;
    default: break;
    }
    keyMessage.clear();
    for (const Ref<Node>* node : {&Panel_Prompt, &Info_Thinking, &Info_TalkWaiting, &Info_TalkRunning, &Talk_Speaker})
        SetActive(*node, false);
    SetActive(ButtonTalk, true);
    // `CurrentState` touches the icons only when a pet is bound, so they are reset here as well.
    SetActive(Talk_Mic, true);
    CurrentState(isStop ? Stop : Null);
}

void AIManager::SpeakOut(const std::string& msg) {
    StopChat(false);
    SetActive(Info_Thinking, false);
    SetActive(Info_TalkWaiting, false);
    SetActive(Info_TalkRunning, false);
    SetActive(ButtonTalk, true);
    if (Speaker) Speaker->SpeakOut(msg);
}

void AIManager::ShowChat() {
    if (state == WatingText) SetActive(Info_Thinking, true);
}

// ---- Message points and the rewarded ad

bool AIManager::CanShowRewardAds() const {
    const int count = Prefs::GetInt(kMessageCount);
    return count == 10 || count == 30 || count == 60;
}

void AIManager::AddMessagePoint() { Prefs::SetInt(kMessageCount, Prefs::GetInt(kMessageCount) + 1); }

void AIManager::ShowRewardAds() {
    MobileAdsManager* ads = MobileAdsManager::Instance.Get();
    if (ads && ads->IsRewardedAdReady()) {
        // Added before the ad is shown and removed in `RewardAdClosed`, so that one closing adds
        // one point.
        ads->RewardAdClosed.Add(this, &AIManager::RewardAdClosed);
        return ads->ShowRewardedAd();
    }
    if (ads && ads->IsRewardedVideoReady()) {
        VideoAdsCall = true;
        return VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    }
    // With no rewarded ad ready the point is added all the same, which moves the count past the
    // value that made the offer.
    AddMessagePoint();
    if (ads && ads->IsInterstitialReady()) ads->ShowInterstitial();
}

void AIManager::RewardAdClosed() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->RewardAdClosed.Remove(this);
    AddMessagePoint();
}

void AIManager::RewardVideoEnded(const std::string& placementId) {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    // A video that `ShowRewardAds` did not start adds no point. Failure and completion both end
    // here, so the count moves on either way.
    if (VideoAdsCall) AddMessagePoint();
    VideoAdsCall = VideoAdsCall2 = false;
}

void AIManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                      const std::string& message) {
    Log::Info("AIManager video failed: {} {}", error, message);
    RewardVideoEnded(placementId);
}

void AIManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion completion) {
    Log::Info("AIManager video ended: {}", static_cast<int>(completion));
    RewardVideoEnded(placementId);
}

} // namespace chirpo::Chat
