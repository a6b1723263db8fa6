// The yard's talk button: hold it, speak, let go, and the pet thinks and answers.

#include "chat/chat_control.h"
#include "chat/get_open_ai_audio.h"
#include "chat/save_wav.h"
#include "engine/audio/microphone.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "rooms/ui_out_door.h"

namespace chirpo {
namespace {

using AIState = Chat::AIManager::AIState;

constexpr float kShortestRecording = 1;
constexpr const char* kRecording = "/Audio/test.wav";

// Null when there is no chat control or it has no manager, so callers test the result.
Chat::AIManager* Brain() { return ChatControl::Instance ? ChatControl::Instance->_AIManager.Get() : nullptr; }

void SetActive(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace

void UIOutDoor::StartRecoed() {
    if (!playerSet || !playerSet->isCanChat() || playerSet->isThinking || playerSet->isChating) return;
    Log::Info("Start recording...");
    // An earlier press's timed end must not cut this recording short.
    CancelTimer("EndRecord");
    startRecordTime = Time::Now();
    audioClip = Microphone::Start(static_cast<float>(recordLength), sampleRate, loop);
    ListenAnim(true);
    // Ends the recording one second before the clip is full: after 9 seconds with the default
    // length of 10.
    After("EndRecord", static_cast<float>(recordLength - 1), &UIOutDoor::EndRecord);
}

void UIOutDoor::EndRecord() {
    // Read before `Microphone::Stop` is called, because the answer comes from the microphone
    // itself.
    const bool recording = IsRecording();
    const bool free = playerSet && playerSet->isCanChat() && !playerSet->isThinking && !playerSet->isChating;
    if (!free) {
        // The microphone and its indicator end with the press in any case.
        if (recording) Microphone::Stop();
        ListenAnim(false);
        // A press while the pet is thinking records nothing, since `StartRecoed` turns it down;
        // letting go then ends up here and calls off the pending answer.
        if (playerSet && playerSet->isThinking) {
            if (AIAudio) AIAudio->CancelRequest();
            StopChat();
        }
        return;
    }
    if (!recording) return;
    ListenAnim(false);
    Microphone::Stop();
    Log::Info("Stop recording.");
    // A tap of, say, 0.6 seconds is dropped here, before the pet starts thinking or a file is
    // written.
    if (Time::Now() - startRecordTime < kShortestRecording) return;
    WaitingAnim(true);
    Thinking(true);
    followingChat_ = true;
    Chat::AIManager* brain = Brain();
    // `FollowChat` ends the exchange when it finds the brain in `Null`, `Stop` or `Repeat`, so the
    // brain has to leave such a state before the next frame.
    if (brain) brain->CurrentState(AIState::WatingAudioToText);
    if (!SaveWav::Save(kRecording, audioClip->Data()) || !AIAudio) {
        if (brain) return brain->SendMessageByAudio("", true);
        return StopChat();
    }
    AIAudio->SendFile(kRecording);
}

// `audioClip` is kept after a recording ends, so a clip alone does not mean that one is under way.
bool UIOutDoor::IsRecording() const { return audioClip && Microphone::IsRecordingInto(audioClip); }

void UIOutDoor::FollowChat() {
    if (!followingChat_) return;
    const Chat::AIManager* brain = Brain();
    const AIState state = brain ? brain->CurrentState() : AIState::Null;
    // Runs once for each answer: `SetSpeakAnim` sets `isChating`, which fails this test on the
    // next frame. While the brain is in a state that neither branch names, the indicators stay as
    // they are.
    if (state == AIState::Speaking && playerSet && !playerSet->isChating) {
        WaitingAnim(false);
        Thinking(false);
        SetSpeakAnim(true);
    } else if (state == AIState::Null || state == AIState::Stop || state == AIState::Repeat) {
        // Cleared so that the end of an exchange is handled once and not on each later frame.
        followingChat_ = false;
        StopChat();
    }
}

void UIOutDoor::Thinking(bool value) {
    if (!playerSet) return;
    playerSet->isThinking = value;
    playerSet->SetThinkState(value);
    SetThinkUI(value);
}

void UIOutDoor::ListenAnim(bool value) {
    if (playerSet) playerSet->SetListenState(value);
    SetActive(listeningAnim, value);
}

void UIOutDoor::SetThinkUI(bool value) { SetActive(thinkUI, value); }

void UIOutDoor::SetSpeakAnim(bool value) {
    if (playerSet) {
        playerSet->isChating = value;
        playerSet->SetTalkState(value);
    }
    SetActive(speakingAnim, value);
}

void UIOutDoor::WaitingAnim(bool value) {
    // `circle1` and the waiting circle take turns, so ending the wait also brings `circle1` back.
    SetActive(circle1, !value);
    SetActive(waitingCircleAnim, value);
}

void UIOutDoor::StopChat() {
    Thinking(false);
    WaitingAnim(false);
    SetSpeakAnim(false);
    if (playerSet) playerSet->isChating = false;
}

} // namespace chirpo
