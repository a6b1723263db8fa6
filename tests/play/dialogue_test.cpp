/*
 * Checks the English dialogue on three levels: the whole game played from the yard, a small scene
 * wired by hand for single rules, and the loading of the question file. Text that was heard
 * reaches MatchAnswer, which compares it with the answers of the question held in `ad` and moves
 * dialogueTag on by one when it fits. The tag runs one ahead of the question's index: 0 before
 * anything is asked, 1 while the first question is on show. When the questions run out, `ad` is
 * empty and the panel closes. currentSttType chooses between the device's recogniser and the
 * online road, where EnglishGLMicController listens in a loop.
 */
#include "chat/baidu_stt.h"
#include "chat/vectorizer.h"
#include "engine/audio/microphone.h"
#include "engine/scene/scenes.h"
#include "learning/english_dialogue.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

// Finds the component anew on each call, because a restart replaces it and an old reference would
// dangle.
EnglishDialogue& Talk() { return *Find<EnglishDialogue>(); }

/// A scene of the dialogue alone, for its rules.
struct Dialogue {
    explicit Dialogue(AssessDialogue questions, bool online = false)
        : app({.wire = [questions, online](Node& scene) {
              // Sets by hand the links that the rules need: the dialogue and the microphone loop
              // refer to each other, and the speech component refers to the dialogue. BaiduSTT is
              // added just for the online road.
              Node& node = scene.AddChild("Dialogue");
              EnglishDialogue& talk = node.Add<EnglishDialogue>();
              talk.dialogue = questions;
              talk.textCompare = node.Add<vectorizer>();
              talk.assessPanel = scene.AddChild("Panel");
              Node& mic = scene.AddChild("Mic");
              mic.Add<SoundSource>();
              if (online) mic.Add<BaiduSTT>();
              EnglishGLMicController& loop = mic.Add<EnglishGLMicController>();
              if (online) loop.currentSttType = AIGLMicController::STTType::BaiduSTT;
              loop.Self().Add<EnglishGLIptController>()._micctl = loop;
              talk._eGLMic = loop;
              loop.Self().Add<DialogueSpeechToText>().controller = talk;
          }}) {}

    Driver app;
};

} // namespace

TEST(Dialogue, EveryQuestionIsAnsweredAloudFromTheYard) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "StudyEnglish");
    app.UntilScene("EnglishStudyMain", 3);
    TapWhenReachable(app, "DialogueGame");
    app.UntilScene("EnglishDialogue_ICode", 3);
    EnglishDialogue& talk = Talk();
    // A copy, so that the test can walk through the questions on its own while the dialogue moves
    // on.
    const std::vector<AssessData> questions = talk.dialogue.dialogue;
    ASSERT_GE(questions.size(), 6u);
    ASSERT_TRUE(app.Until([&] { return talk.ad.has_value(); }, 6)) << "the friend walks in and asks";
    EXPECT_EQ(TextOf("QuestionCard/Label"), questions[0].question);

    int missed = 0;
    talk.Missed.Add([&](const std::string&) { ++missed; });
    TapWhenReachable(app, "StartListeningNoBeep");
    Microphone::Hear(Utterance("I like bananas"));
    ASSERT_TRUE(app.Until([&] { return missed == 1; }, 20)) << "an answer to another question";
    EXPECT_EQ(talk.dialogueTag, 1) << "leaves the question open";

    for (size_t i = 0; i < questions.size(); ++i) {
        const std::string answer = questions[i].anwser.front();
        EXPECT_EQ(talk.ad->question, questions[i].question);
        // The tap has to start a new turn, so the recogniser must first be done with the previous
        // one.
        ASSERT_TRUE(app.Until([] { return !SpeechRecogniser::IsListening(); }, 10));
        app.Tap("StartListeningNoBeep");
        Microphone::Hear(Utterance(answer));
        // Question 0 is on show at tag 1, and its answer moves the tag to 2, hence i + 2. After
        // the last answer there may be no further question, and then an empty `ad` marks the
        // success.
        ASSERT_TRUE(app.Until([&] { return talk.dialogueTag == static_cast<int>(i) + 2 || !talk.ad; }, 20))
            << "\"" << answer << "\" was not taken for \"" << questions[i].question << "\"";
    }
    EXPECT_FALSE(NodeNamed("AssessPanel").IsActive());
    EXPECT_TRUE(NodeNamed("Finished").IsActive());
    // Still the one wrong answer from the start: none of the right ones was reported as missed on
    // the way.
    EXPECT_EQ(missed, 1);

    // The Ref turns false once the old component is destroyed, which is how the test sees that the
    // restart has replaced it. From there on `talk` must not be used, so Talk() is called again.
    const Ref<EnglishDialogue> finished = talk;
    app.Tap("RestartDialogue");
    ASSERT_TRUE(app.Until([&] { return !finished; }, 3));
    app.Step();
    EXPECT_EQ(Talk().dialogueTag, 0) << "a fresh start";
    app.PressKey(Key::Back);
    app.UntilScene("EnglishStudyMain", 3);
}

TEST(Dialogue, AnswersAreComparedByTheirWordsAndOnlyWithAQuestionOnShow) {
    Dialogue scene({"", {{"What colour do you like?", {"I like red", "Red"}}, {"Say nothing.", {}}}});
    EnglishDialogue& talk = Talk();
    talk.MatchAnswer("I like red");
    EXPECT_EQ(talk.dialogueTag, 0) << "nothing is asked yet";
    talk.Assess();
    // The words match in another order and in small letters. The tag was 1 after Assess, and goes
    // to 2 and not 3 although two answers fit.
    talk.MatchAnswer("red i like");
    EXPECT_EQ(talk.dialogueTag, 2) << "both answers match, and it moves on by one";
    // Tried in turn: nothing at all, bare articles, the answer to the question before, and the
    // text of the question itself.
    for (const char* never : {"", "the a an", "i like red", "Say nothing."}) talk.MatchAnswer(never);
    EXPECT_EQ(talk.dialogueTag, 2) << "a question without answers cannot be passed";
    EXPECT_TRUE(talk.assessPanel->IsActive());
}

TEST(Dialogue, NoQuestionsCloseThePanelAtOnceAndTheOnlineRoadLeavesTheDeviceAlone) {
    Dialogue scene({});
    EnglishDialogue& talk = Talk();
    // With an empty list there is nothing to put on show, so the first Assess already ends the
    // dialogue.
    talk.Assess();
    EXPECT_FALSE(talk.assessPanel->IsActive());

    talk._eGLMic->currentSttType = AIGLMicController::STTType::BaiduSTT;
    // The flag is static and outlives a scene, so it is cleared here to keep an earlier test from
    // deciding the check below.
    EnglishDialogue::isPlayerSpeaking = false;
    NodeNamed("Mic").Need<DialogueSpeechToText>().StartListeningNoBeep();
    EXPECT_FALSE(EnglishDialogue::isPlayerSpeaking);
    EXPECT_FALSE(SpeechRecogniser::IsListening());

    talk._eGLMic->currentSttType = AIGLMicController::STTType::GoogleSTT;
    NodeNamed("Mic").Need<DialogueSpeechToText>().StartListeningNoBeep();
    scene.app.Wait(1);
    EXPECT_TRUE(EnglishDialogue::isPlayerSpeaking);
    EXPECT_EQ(talk._eGLMic->_Status, AIGLMicController::StatusEnum::NONE) << "with the device, the loop stands still";
    EXPECT_FLOAT_EQ(talk._eGLMic->_RecStaThre, 0.05f);
}

TEST(Dialogue, OnTheOnlineRoadTheLoopListensAgainAfterEachAnswer) {
    using enum AIGLMicController::StatusEnum;
    Dialogue scene({"", {{"What colour do you like?", {"I like red"}}, {"What animal do you like?", {"I like dogs"}}}},
                   true);
    EnglishDialogue& talk = Talk();
    EnglishGLMicController& loop = *talk._eGLMic;
    talk.Assess();
    scene.app.Wait(1);
    EXPECT_EQ(loop._Status, NONE) << "it waits for the child's turn";
    // Called once, before the loop. For the second answer the microphone must therefore get back
    // to LISTEN by itself.
    loop.OpenTurn();
    EXPECT_TRUE(EnglishDialogue::isPlayerSpeaking);
    for (const char* answer : {"I like red", "I like dogs"}) {
        ASSERT_TRUE(scene.app.Until([&] { return loop._Status == LISTEN; }, 8)) << answer;
        scene.app.Wait(0.5f);
        // Noted before the child speaks, so that a rise in the tag can be put down to this answer.
        // The last one is seen by `ad` becoming empty.
        const int asked = talk.dialogueTag;
        Microphone::Hear(Utterance(answer));
        ASSERT_TRUE(scene.app.Until([&] { return talk.dialogueTag > asked || !talk.ad; }, 25)) << answer;
    }
    EXPECT_FALSE(talk.ad);
    EXPECT_EQ(loop.AudioSouceSet->Pitch, EnglishGLMicController::kPitch);
    EXPECT_FALSE(loop.AudioSouceSet->IsPlaying()) << "it never plays the child back";
}

TEST(Dialogue, TheDialogueFileReadsItsQuestionsAndSkipsWhatIsNot) {
    const AssessDialogue shipped = LoadAssessDialogue("data/english/dialogue.txt");
    EXPECT_FALSE(shipped.topic.empty());
    ASSERT_GE(shipped.dialogue.size(), 6u);
    vectorizer words;
    for (const AssessData& question : shipped.dialogue) {
        EXPECT_FALSE(question.anwser.empty()) << question.question;
        EXPECT_LE(question.anwser.size(), 3u);
        // No reply can fit better than the answer's own words, so an answer that scores too low
        // against itself would leave its question impossible to pass.
        for (const std::string& answer : question.anwser)
            EXPECT_GT(words.compare_texts(answer, answer), 0.5f) << "\"" << answer << "\" could never match";
    }
    // A missing file gives an empty dialogue and not a failure, but it has to be reported in the
    // log.
    EXPECT_TRUE(LoadAssessDialogue("data/english/missing.txt").dialogue.empty());
    ExpectLoggedError("missing.txt");
}

} // namespace chirpo
