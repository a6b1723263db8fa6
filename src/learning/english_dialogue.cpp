/*
 * Runs a question-and-answer dialogue by voice: a text file becomes questions with accepted
 * answers, Assess shows one at a time, and MatchAnswer moves on when the heard text is close
 * enough to an answer. Heard text comes by one of two ways, chosen by the mic controller's
 * currentSttType: DialogueSpeechToText calls MatchAnswer directly, while EnglishGLMicController
 * raises a signal that EnglishDialogue joins in OnStart. Both ways share the static
 * isPlayerSpeaking, which gates the retries and the voice loop. NPCSimpleController and
 * EnglishStartAssess lead up to the first Assess.
 */
#include "learning/english_dialogue.h"

#include "chat/baidu_stt.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"

#include <fmt/core.h>
#include <sstream>

namespace chirpo {
namespace {

constexpr int kMostResults = 5;
constexpr const char* kAnswerLanguage = "en";
constexpr float kFirstQuestion = 1;

} // namespace

// Markers count only at the very start of a line, as leading spaces are kept. Trailing blanks go,
// and with them the carriage return of a Windows line end. The lines "Hi?", "- Hello" and "- Good
// day" give one question with two answers.
AssessDialogue LoadAssessDialogue(const std::string& file) {
    AssessDialogue read;
    std::istringstream lines(Assets::Read(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with("topic:")) {
            // Searches from index 6, just past "topic:". "topic: Pets" gives "Pets", and nothing
            // after the colon gives an empty topic.
            const size_t start = line.find_first_not_of(' ', 6);
            read.topic = start == std::string::npos ? "" : line.substr(start);
        } else if (line.starts_with("- ")) {
            if (read.dialogue.empty()) Log::Warn("{}:{}: an answer before any question is left out", file, number);
            else read.dialogue.back().anwser.push_back(line.substr(2));
        } else {
            read.dialogue.push_back({line, {}});
        }
    }
    if (read.dialogue.empty()) Log::Warn("{} holds no questions", file);
    return read;
}

// The dialogue.

void EnglishDialogue::OnStart() {
    if (!answerPool)
        if (Node* pool = FindNode("AnswerPool")) answerPool = pool->Get<NodePool>();
    if (_eGLMic) _eGLMic->MatchAnswer.Add(this, &EnglishDialogue::MatchAnswer);
}

void EnglishDialogue::Say(const std::string& text) {
    if (_eGLMic && _eGLMic->esm) _eGLMic->esm->SpeakOut(text, "PlayerReSpeak");
}

// dialogueTag is the index of the next question, not of the one on show. With two questions, the
// first call shows 0 and leaves 1, the second shows 1 and leaves 2, and the third finds 2 >= 2 and
// finishes.
void EnglishDialogue::Assess() {
    if (dialogueTag != 0) {
        for (Ref<Node>& answer : answers_)
            if (answer && answerPool) answerPool->Return(*answer);
        answers_.clear();
    }
    if (dialogueTag >= static_cast<int>(dialogue.dialogue.size())) {
        if (assessPanel) assessPanel->SetActive(false);
        // With ad empty, MatchAnswer ignores whatever is heard after the end. It is cleared before
        // Finished goes out, so listeners find no open question.
        ad.reset();
        Finished.Raise();
        return;
    }
    ad = dialogue.dialogue[static_cast<size_t>(dialogueTag)];
    Say(ad->question);
    if (question) question->Text = ad->question;
    for (const std::string& answer : ad->anwser) {
        // Without a pool or a template the answers are not drawn, but ad still holds them, so
        // matching goes on working.
        if (!answerPool || !answerTemp) break;
        Node& shown = answerPool->Take(answerTemp->Position());
        shown.SetParent(answerTemp->Parent(), false);
        shown.SetSiblingIndex(shown.Parent()->ChildCount());
        shown.SetScale(1);
        if (auto* label = shown.GetInChildren<Label>(true)) label->Text = answer;
        shown.SetActive(true);
        answers_.emplace_back(shown);
    }
    if (answerGrid)
        if (auto* grid = answerGrid->Get<WordRow>()) grid->Reposition();
    ++dialogueTag;
    // Raised last, when the labels are in place and dialogueTag has already moved on.
    Asked.Raise(*ad);
}

void EnglishDialogue::MatchAnswer(const std::string& str) {
    // Before the first question there is nothing to answer.
    if (!ad) return;
    // The similarity must be above kMatches: 0.51 passes, exactly 0.5 does not. One close answer
    // is enough. Without textCompare, or for a question with no answers, whatever is heard counts
    // as a miss.
    const bool matches = textCompare && std::ranges::any_of(ad->anwser, [&](const std::string& answer) {
                             return textCompare->compare_texts(answer, str) > kMatches;
                         });
    if (matches) {
        Log::Info("------------ok----MatchCommand------");
        // Goes out before Assess, while ad still holds the question just answered.
        Accepted.Raise(str);
        Assess();
        return;
    }
    Log::Info("------------no----MatchCommand------");
    Missed.Raise(str);
    Say("You can say it again.");
}

void EnglishDialogue::SpeechTimeoutReaction() { Say("Please connect network!"); }

// The device recogniser.

void DialogueSpeechToText::OnStart() {
    DeviceListening::OnStart();
    if (!controller) controller = Find<EnglishDialogue>();
}

void DialogueSpeechToText::StartListeningNoBeep() {
    // Leaves the microphone to the online loop when another type is chosen. With no mic controller
    // at all, the device recogniser does listen.
    if (controller && controller->_eGLMic &&
        controller->_eGLMic->currentSttType != AIGLMicController::STTType::GoogleSTT)
        return;
    EnglishDialogue::isPlayerSpeaking = true;
    Listen(kMostResults, kAnswerLanguage);
}

void DialogueSpeechToText::OnError(int code) {
    // Other error codes do not start a new turn, so a recogniser that fails for another reason is
    // not called over and over.
    const bool again = code == SpeechRecogniser::ERROR_SPEECH_TIMEOUT || code == SpeechRecogniser::ERROR_NO_MATCH;
    if (again && EnglishDialogue::isPlayerSpeaking) StartListeningNoBeep();
}

void DialogueSpeechToText::OnResults(const std::string& best) {
    if (!best.empty() && controller) controller->MatchAnswer(best);
}

// The online road.

EnglishGLMicController::EnglishGLMicController() {
    // Set in the constructor, so a scene can still choose another type before OnStart. GoogleSTT
    // leaves this loop idle, because EnglishGLIptController steps it for BaiduSTT only.
    _RecStaThre = 0.05f;
    _RecEndThre = 0.02f;
    _dbgMode = false;
    currentSttType = STTType::GoogleSTT;
}

void EnglishGLMicController::OnStart() {
    AIGLMicController::OnStart();
    SetAudioSourcePitch(kPitch);
    Log::Info("dialogue recogniser type {}", static_cast<int>(currentSttType));
}

void EnglishGLMicController::MStartListen(float delay) {
    AIGLMicController::MStartListen(delay);
    EnglishDialogue::isPlayerSpeaking = true;
}

void EnglishGLMicController::OpenTurn() {
    if (currentSttType == STTType::BaiduSTT && _Status == StatusEnum::NONE)
        MStartListen(EnglishGLIptController::kListenDelay);
}

// The argument is ignored: the source gets kPitch whatever the caller passes.
void EnglishGLMicController::SetAudioSourcePitch(float) {
    if (AudioSouceSet) AudioSouceSet->Pitch = kPitch;
}

void EnglishGLMicController::HandOver(const std::vector<float>& words) {
    if (currentSttType == STTType::BaiduSTT) BaiduVoiceToText(words);
}

void EnglishGLMicController::OnRecognised(const std::string& text) {
    // An empty text is not a miss: no signal goes out, and the dialogue does not ask for a repeat.
    if (text.empty()) Log::Info("the dialogue's recogniser heard nothing");
    else MatchAnswer.Raise(text);
    BackToListening();
}

void EnglishGLMicController::OnRecognitionFailed() {
    Log::Info("the dialogue's recogniser failed");
    BackToListening();
}

void EnglishGLMicController::BackToListening() {
    // Restarts from PLAY only. If ProcessMicCtl has already moved the loop on when the answer
    // comes, the turn under way is not cut short.
    if (currentSttType == STTType::BaiduSTT && _Status == StatusEnum::PLAY)
        MStartListen(EnglishGLIptController::kListenDelay);
}

void EnglishGLIptController::OnStart() {
    if (!_micctl) _micctl = Find<EnglishGLMicController>();
}

void EnglishGLIptController::OnLateFrame() {
    if (_micctl && _micctl->currentSttType == AIGLMicController::STTType::BaiduSTT) ProcessMicCtl();
}

void EnglishGLIptController::ResetCharaterAction() {
    if (_micctl) _micctl->MStop();
}

void EnglishGLIptController::ProcessMicCtl() {
    if (!_micctl || !EnglishDialogue::isPlayerSpeaking) return;
    EnglishGLMicController& mic = *_micctl;
    using enum AIGLMicController::StatusEnum;
    // Takes at most one step a call, in the order NONE, LISTEN, RECORD, PLAY and back to LISTEN.
    // The IsFrom tests hold a state until its condition is met.
    switch (mic._Status) {
    case NONE: mic.MStartListen(kListenDelay); break;
    case LISTEN:
        if (!mic.IsFromListenToRecord()) break;
        EnglishDialogue::isPlayerSpeaking = true;
        mic.MStartRecord();
        break;
    case RECORD:
        if (!mic.IsFromRecordToPlay()) break;
        EnglishDialogue::isPlayerSpeaking = true;
        mic.MStartPlay();
        break;
    case PLAY:
        if (mic.IsFromPlayToListen()) mic.MStartListen(kListenDelay);
        break;
    }
}

// The characters.

void NPCSimpleController::WalkOut() {
    Log::Info("-----------walk out -----------");
    if (anim) anim->SetBool("Run", true);
    // A walk needs two points. With fewer the character stays in place, and the assessment still
    // appears after kWalk, since it hangs on the timer and not on the tween.
    if (path.size() >= 2) Tween::Path(Self(), path, kWalk, {.faceAhead = true}).With(Ease::Linear);
    After("ShowAssess", kWalk, [this] {
        if (anim) anim->SetBool("Run", false);
        Self().SetActive(false);
        if (assessObj) assessObj->SetActive(true);
    });
}

void EnglishStartAssess::OnEnable() {
    Self().SetActive(false);
    if (AssessPanel) AssessPanel->SetActive(true);
    // Captures nothing from this component, whose node is already switched off, and looks the
    // dialogue up only when the timer fires.
    After("Assess", kFirstQuestion, [] {
        if (Ref<EnglishDialogue> dialogue = Find<EnglishDialogue>()) dialogue->Assess();
    });
}

void DialoguePlayerController::PlayerIdle() {
    if (playeranim) playeranim->SetTrigger("Idle");
}

} // namespace chirpo
