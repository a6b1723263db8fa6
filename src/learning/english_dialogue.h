#pragma once

#include "chat/device_listening.h"
#include "chat/vectorizer.h"
#include "chat/voice/ai_gl_mic_controller.h"
#include "engine/anim/animator.h"
#include "engine/scene/node_pool.h"
#include "engine/ui/label.h"
#include "learning/english_study.h"

/// The spoken dialogue: a character walks in, a panel shows a question with the answers it takes, and the child says
/// one. What the recogniser heard moves on to the next question when it resembles an accepted answer (the text
/// comparer's similarity above 0.5); otherwise the question stays. After the last one the panel closes.
///
///     EnglishDialogue& talk = scene.Add<EnglishDialogue>();
///     talk.dialogue = LoadAssessDialogue("data/english/dialogue.txt");
///     button.Clicked.Add(Bind(stt, &DialogueSpeechToText::StartListeningNoBeep));   // one turn a tap
///
/// The device recogniser hears the child by default, through `DialogueSpeechToText`; with the recogniser type 2 the
/// scene's own voice loop records and the online recogniser hears instead. Nothing is spoken aloud.
namespace chirpo {

class EnglishGLMicController;

struct AssessData {
    std::string question;
    std::vector<std::string> anwser;
};

struct AssessDialogue {
    std::string topic;
    std::vector<AssessData> dialogue;
};

/// Reads a dialogue written as plain lines: "topic: ..." names it, a line is a question, and the lines under it that
/// start with "- " are its answers; "#" starts a comment. A missing file reads as a dialogue without questions, and an
/// answer before any question is left out; both are logged.
AssessDialogue LoadAssessDialogue(const std::string& file);

class EnglishDialogue : public Component {
public:
    static constexpr float kMatches = 0.5f;

    AssessDialogue dialogue;
    Ref<Label> question;
    Ref<Node> assessPanel;
    /// Spawned answers go under its parent.
    Ref<Node> answerTemp;
    Ref<Node> answerGrid;
    int dialogueTag = 0;
    /// The pool "AnswerPool", of answer labels.
    Ref<NodePool> answerPool;
    Ref<EnglishGLMicController> _eGLMic;
    /// The child's answering turn has begun.
    static inline bool isPlayerSpeaking = false;
    /// The question on show, if any.
    std::optional<AssessData> ad;
    Ref<vectorizer> textCompare;

    /// For the scene's looks: a question shown, an answer taken, an answer that matched nothing.
    Signal<const AssessData&> Asked;
    Signal<const std::string&> Accepted, Missed;
    /// After the last question.
    Signal<> Finished;

    void Assess();
    void MatchAnswer(const std::string& str);
    void SpeechTimeoutReaction();
    void SpeakOut(const std::string&, const std::string&) {}
    void AssessNextSentence() {}

private:
    void OnCreate() override { isPlayerSpeaking = false; }
    void OnStart() override;
    void Say(const std::string& text);

    std::vector<Ref<Node>> answers_;
};

/// The device recogniser for the dialogue: one turn a call, its best result handed to the dialogue. It listens in
/// English whatever the app's language, since the answers are English, and listens again after a time-out or a
/// no-match while the child's turn is open.
class DialogueSpeechToText : public DeviceListening {
public:
    static constexpr const char* TAG = "[DialogueSpeechToText]: ";

    Ref<EnglishDialogue> controller;

    DialogueSpeechToText() : DeviceListening(TAG) {}

    void StartListeningNoBeep();

private:
    void OnStart() override;
    void OnError(int code) override;
    void OnResults(const std::string& best) override;
};

/// The dialogue's own voice loop, which records for the online recogniser when its type is 2 (`BaiduSTT`) and stands
/// still otherwise. It never plays the recording back; what the online recogniser heard is raised as `MatchAnswer`.
class EnglishGLMicController : public AIGLMicController {
public:
    static constexpr float kPitch = 1.5f;

    Signal<const std::string&> MatchAnswer;
    /// Its `SpeakOut`, which says nothing.
    Ref<EnglishStudyManager> esm;

    EnglishGLMicController();

    /// Also opens the child's turn.
    void MStartListen(float delay);
    /// The microphone button: opens a turn when this loop records for the online recogniser and stands still.
    void OpenTurn();
    void SetAudioSourcePitch(float);

protected:
    void OnStart() override;
    void HandOver(const std::vector<float>& words) override;
    void OnRecognised(const std::string& text) override;
    void OnRecognitionFailed() override;

private:
    /// Back to listening once the online recogniser has answered, so that a second answer can follow.
    void BackToListening();
};

/// Steps the dialogue's voice loop after every frame while it records for the online recogniser.
class EnglishGLIptController : public Component {
public:
    static constexpr float kListenDelay = 0.3f;

    Ref<EnglishGLMicController> _micctl;

    void ProcessMicCtl();
    void ResetCharaterAction();

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// The character who walks in along its path, and then shows the assessment.
class NPCSimpleController : public Component {
public:
    static constexpr float kWalk = 3;

    Ref<Node> playerObj, assessObj;
    Ref<Animator> anim;
    /// Its walk, as points of the world.
    std::vector<Vec3> path;

    void WalkOut();

private:
    void OnEnable() override { WalkOut(); }
};

/// Opens the assessment panel and asks the first question a second later.
class EnglishStartAssess : public Component {
public:
    Ref<Node> AssessPanel;

private:
    void OnEnable() override;
};

class DialoguePlayerController : public Component {
public:
    Ref<Animator> playeranim;

    void PlayerIdle();
    void PlayerSpeek() {}
    void PlayerListen() {}
};

} // namespace chirpo
