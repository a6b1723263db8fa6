/*
 * Drives the pet's voice commands from heard words to spoken reply, playback or renewed listening.
 * The fixture builds a bare scene with a small command table and a few modules; its tests pass
 * text to handle, which picks a command and its reply, and call DOAction where the chosen module
 * has to start. Replies come through the Replied event and are kept in order. The tests outside
 * the fixture build their own scenes, mostly the living room, and also go through the microphone,
 * the settings panel or a loopback translation server. The listener is reached through the static
 * main, so a Driver has to be built first.
 */
#include "chat/vectorizer.h"
#include "chat/voice/action_modules.h"
#include "chat/voice/ai_gl_mic_controller.h"
#include "chat/voice/voice_reply.h"
#include "engine/audio/microphone.h"
#include "engine/scene/scenes.h"
#include "engine/ui/debug_overlay.h"
#include "platform/speech_recogniser.h"
#include "tests/support/loopback.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

using Status = PlayerListenStatus;

/// A room with the dispatcher, its modules and a record of everything that it answered.
class VoiceCommands : public testing::Test {
protected:
    // The defaulted equality lets a whole transcript be compared at once, so an extra or misplaced
    // reply fails a test too.
    struct Said {
        std::string text, id;
        bool operator==(const Said&) const = default;
    };

    static void Wire(Node& scene) {
        Node& ears = scene.AddChild("Ears");
        PlayerListenCommands& table = ears.Add<PlayerListenCommands>();
        // Row order matters: both singing rows can match one phrase, and the first above the
        // threshold is taken. The last string names the node whose module acts; no node here is
        // called "NoSuchNode", and "tell me about" names none.
        table.commands = {{"sing a song", Status::Singing, {"Here is a song!"}, "", "SingSong"},
                          {"sing", Status::Singing, {"I sing!"}, "", "SingSong"},
                          {"tell me a story", Status::TallStory, {"Once upon a time"}, "", "TallStory"},
                          {"dance", Status::Dancing, {"Let's dance!"}, "", "NoSuchNode"},
                          {"brush your teeth", Status::PlayerAction, {"Brush!"}, "BrushTeeth", "PlayerAction"},
                          {"tell me about", Status::Cognize, {}, "", ""}};
        auto& listener = ears.Add<PlayerListenController>();
        listener.textCompare = ears.Add<vectorizer>();
        auto& song = scene.AddChild("SingSong").Add<SingSong>();
        song.source = song.Self().Add<SoundSource>();
        // A clip lasts its sample count over its rate: 3000 and 5000 silent samples at 1000 a
        // second give three and five seconds.
        for (float seconds : {3.f, 5.f})
            song.playlist.push_back(
                std::make_shared<Sound>(Samples{std::vector<float>(static_cast<size_t>(seconds * 1000)), 1000}));
        song.subInstructions = {{"next song", "Next", {"Another one!"}}};
        auto& story = scene.AddChild("TallStory").Add<TallStory>();
        story.storysList = {{"First", "One. Two..Three"}, {"Second", "Only sentence"}};
        scene.AddChild("PlayerAction").Add<PlayerAction>();
    }

    void SetUp() override {
        // Whatever is said while the scene starts up falls into the wait and is cleared after it,
        // so each test begins with an empty transcript.
        Ears().Replied.Add([this](const std::string& text, const std::string& id) { said.push_back({text, id}); });
        app.Wait(0.1f);
        said.clear();
    }

    PlayerListenController& Ears() { return *PlayerListenController::main; }
    template <class T> T& Module(const char* name) { return *FindNode(name)->Get<T>(); }

    // Declared before app and so destroyed after it: the handler added in SetUp writes here for as
    // long as the scene lives.
    std::vector<Said> said;
    Driver app{{.ads = false, .wire = Wire}};
};

TEST_F(VoiceCommands, TheFirstCommandAboveHalfWinsAndFollowUpsRetryTheTable) {
    // "sing" against "sing a song" is 0.71; both commands match, and the one appended first wins.
    Ears().handle("please sing a song");
    EXPECT_EQ(said, (std::vector<Said>{{"Here is a song!", "ReplyId"}}));
    EXPECT_EQ(Ears().currentStatus, Status::Singing);
    EXPECT_TRUE(Ears().hasSubCommand);

    // These words share one of two with "sing a song", which just passes the threshold as well, so
    // "SubActionId" shows that follow-ups are tried before the table.
    Ears().handle("next song");
    EXPECT_EQ(said.back(), (Said{"Another one!", "SubActionId"}));

    // No follow-up matches "tell me a story": follow-up mode ends and the same words go to the table.
    Ears().handle("tell me a story");
    EXPECT_EQ(said.back(), (Said{"Once upon a time", "ReplyId"}));
    EXPECT_EQ(Ears().currentStatus, Status::TallStory);
}

TEST_F(VoiceCommands, ExactlyHalfIsNoMatchAndUnmatchedWordsGetASorryWithoutAChatbot) {
    // "sing" against four words, one of them "sing", is exactly 0.5.
    EXPECT_TRUE(Ears().MatchCommand("sing cats"));
    // "sing a song" gets only 1 / (2 * sqrt(2)), about 0.35, and the other rows share no word, so
    // no row steps in for the one that stops at the threshold.
    EXPECT_FALSE(Ears().MatchCommand("sing cats dogs frogs"));
    Ears().handle("sing cats dogs frogs");
    EXPECT_EQ(said, (std::vector<Said>{{PlayerListenController::kNotUnderstood, "test-utteranceId"}}));
}

TEST_F(VoiceCommands, AskingAboutAThingLooksUpItsNameAloneAndShowsTheAnswerOrASorry) {
    std::vector<std::string> asked;
    std::function<void(const std::string&)> answer;
    // This lookup keeps the callback instead of calling it, so the test decides when the answer
    // comes and can look at the state before it.
    Ears().WikiLookUp = [&](const std::string& term, const std::string& locale, int paragraphs, auto reply) {
        asked.push_back(term + " " + locale + " " + std::to_string(paragraphs));
        answer = std::move(reply);
    };
    Ears().handle("please tell me about the Apples");
    // The command's own words and the common "the" are gone and the rest is in lower case;
    // "please" stays because it belongs to neither.
    EXPECT_EQ(asked, (std::vector<std::string>{"please apples en 1"}));
    EXPECT_EQ(Ears().currentStatus, Status::Cognize);
    EXPECT_TRUE(said.empty()) << "nothing is said before the answer";
    answer("An apple is a fruit.");
    EXPECT_EQ(said, (std::vector<Said>{{"An apple is a fruit.", "Wiki"}}));
    EXPECT_TRUE(Ears().isDoAction);

    // The first answer left the flag set. It is cleared so that the last check shows that an error
    // does not raise it again.
    Ears().isDoAction = false;
    Ears().handle("tell me about zorbs");
    answer("error: not found");
    EXPECT_EQ(said.back(), (Said{"Sorry, I do not know.", "test-utteranceId"}));
    EXPECT_FALSE(Ears().isDoAction);
}

TEST_F(VoiceCommands, AMissingModuleSaysNothingAndListensAgain) {
    // Raised beforehand, so that the false below is the work of handle and not just the starting
    // value.
    Ears().isDoAction = true;
    Ears().handle("dance");
    EXPECT_TRUE(said.empty());
    EXPECT_FALSE(Ears().actionDefinition);
    EXPECT_FALSE(Ears().isDoAction);
    EXPECT_EQ(Ears().currentStatus, Status::Dancing);
}

TEST_F(VoiceCommands, ASongPlaysToItsEndAndASkippedOneDoesNotEndTheNext) {
    Ears().handle("sing a song");
    // The module is started by this separate step, which acts on the command that handle has just
    // chosen, so the two calls have to come in this order.
    Ears().DOAction();
    SingSong& song = Module<SingSong>("SingSong");
    EXPECT_TRUE(Ears().isDoAction);
    EXPECT_TRUE(song.source->IsPlaying());

    song.nextIndex = 1;
    song.Next(); // wraps to the first, three seconds long
    EXPECT_EQ(song.nextIndex, 0);
    // After 2.5 seconds the three-second song must still hold the action; after 3.5 it has ended,
    // the source is silent and the action is released.
    app.Wait(2.5f);
    EXPECT_TRUE(Ears().isDoAction);
    app.Wait(1);
    EXPECT_FALSE(Ears().isDoAction);
    EXPECT_FALSE(song.source->IsPlaying());
}

TEST_F(VoiceCommands, AStoryIsToldSentenceBySentence) {
    Ears().handle("tell me a story");
    TallStory& story = Module<TallStory>("TallStory");
    // With one story left the pick can only be "First", however DOAction chooses.
    story.storysList.pop_back();
    Ears().DOAction();
    // The text is split at full stops: the empty piece between the two dots is dropped, while the
    // blank before "Two" is kept. The title is spoken alone, ahead of the first sentence.
    EXPECT_EQ(story.story, (std::vector<std::string>{"One", " Two", "Three"}));
    EXPECT_EQ(said.back(), (Said{"First", "Story"}));
    for (const char* sentence : {"One", " Two", "Three"}) {
        story.TellNext();
        EXPECT_EQ(said.back(), (Said{sentence, "Story"}));
    }
    EXPECT_TRUE(Ears().isDoAction);
    // All three sentences have been told, so one more call finds none left and ends the action
    // instead of starting over.
    story.TellNext();
    EXPECT_FALSE(Ears().isDoAction);

    story.storysList.push_back({"Second", "Only sentence"});
    // Index 1 is the last of two stories, so Next has to wrap to 0 and speak that title.
    story.currentStoryIndex = 1;
    story.Next();
    EXPECT_EQ(story.currentStoryIndex, 0);
    EXPECT_EQ(said.back(), (Said{"First", "Story"}));
}

TEST_F(VoiceCommands, StoppingEverythingLeavesOtherStatusesAlone) {
    Ears().handle("brush your teeth");
    EXPECT_EQ(Ears().currentStatus, Status::PlayerAction);
    // Raised by hand because DOAction is not called here; stopping has to lower it although the
    // status stays.
    Ears().isDoAction = true;
    Ears().stopAllAction();
    // The song and the story are told to stop, but neither is this status's module.
    EXPECT_FALSE(Ears().isDoAction);
    EXPECT_EQ(Ears().currentStatus, Status::PlayerAction);

    Ears().handle("sing a song");
    Ears().DOAction();
    // Here a song is really running, so the silent source shows that stopping reaches the playback
    // and not just the flag.
    Ears().stopAllAction();
    EXPECT_FALSE(Module<SingSong>("SingSong").source->IsPlaying());
}

TEST_F(VoiceCommands, ASongOrStoryModuleWithNothingToTellEndsTheActionAtOnce) {
    Module<SingSong>("SingSong").playlist.clear();
    Module<TallStory>("TallStory").storysList.clear();
    for (const char* words : {"sing a song", "tell me a story"}) {
        Ears().handle(words);
        // No time passes between this call and the check: without a song or story there is no end
        // of playback to wait for, so the action has to be over on return.
        Ears().DOAction();
        EXPECT_FALSE(Ears().isDoAction) << words;
    }
}

TEST(VoiceCommandsAlone, OnlyTheGiraffeSaysTheGreetingThatNamesHer) {
    for (const char* pet : {"Giraffe", "Labrador"}) {
        Driver app{{.pet = pet, .ads = false, .scene = "SceneLivingRoom"}};
        std::vector<std::string> said;
        // The handler goes in before any time passes, because the greeting falls within the 2.5
        // seconds waited next.
        PlayerListenController::main->Replied.Add(
            [&](const std::string& text, const std::string&) { said.push_back(text); });
        app.Wait(2.5f);
        ASSERT_FALSE(said.empty()) << pet;
        // Both sides are booleans, so this demands the word for Giraffe and forbids it for
        // Labrador.
        EXPECT_EQ(said.front().find("giraffe") != std::string::npos, std::string(pet) == "Giraffe") << said.front();
    }
}

TEST(VoiceCommandsAlone, StoppingWithoutModulesChangesNothing) {
    Driver app{{.ads = false, .wire = [](Node& scene) {
                    Node& ears = scene.AddChild("Ears");
                    ears.Add<PlayerListenController>();
                }}};
    PlayerListenController& ears = *PlayerListenController::main;
    // With no song or story module in the scene, stopAllAction leaves the flag as it was; in the
    // fixture, which has both, the same call lowers it.
    ears.isDoAction = true;
    ears.stopAllAction();
    EXPECT_TRUE(ears.isDoAction);
}

TEST(VoiceCommandsAlone, AfterATimeOutOrWordsItCannotPlaceThePetListensAgain) {
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    PlayerListenController& ears = *PlayerListenController::main;
    const VoiceReply& reply = *Scenes::Root().AllInChildren<VoiceReply>(true).at(0);
    app.Wait(6); // past the greeting
    for (int turn = 0; turn < 2; ++turn) {
        // Listening is stopped and seen to stop, so that finding it on again proves a restart.
        // Turn 0 takes the time-out path and turn 1 the spoken apology; both show the bubble and
        // both have to lead back to listening.
        SpeechRecogniser::StopListening();
        ASSERT_TRUE(app.Until([] { return !SpeechRecogniser::IsListening(); }, 2));
        if (turn == 0) ears.SpeechTimeoutReaction();
        else ears.SpeekOut(PlayerListenController::kNotUnderstood, true, "test-utteranceId");
        EXPECT_TRUE(reply.Bubble->IsActive());
        EXPECT_TRUE(app.Until([] { return SpeechRecogniser::IsListening(); }, VoiceReply::kLongest + 1)) << turn;
    }
}

TEST(VoiceCommandsAlone, InAnotherLanguageTheWordsAreTranslatedWhenATranslationAddressIsSet) {
    {
        // Translation has no stand-in: without its address the words are matched as they were heard.
        Driver offline{{.ads = false, .language = "de", .scene = "SceneLivingRoom"}};
        // This Driver lives in its own block so that it is gone before the second one builds
        // another scene and another main.
        PlayerListenController& heard = *PlayerListenController::main;
        EXPECT_FALSE(heard.baiduTranslate);
        heard.handle("sing a song");
        EXPECT_EQ(heard.currentStatus, Status::Singing);
    }
    Loopback server;
    // The server gives this answer whatever it is asked, so a right status alone would not prove
    // what was sent; the recorded request is checked as well.
    server.Serve("/api/trans/vip/translate", {R"({"trans_result": [{"dst": "sing a song"}]})"});
    Driver app{{.configFile = server.Settings({{"translation", "/api/trans/vip/translate"}}),
                .ads = false,
                .language = "de",
                .scene = "SceneLivingRoom"}};
    PlayerListenController& ears = *PlayerListenController::main;
    ASSERT_TRUE(ears.baiduTranslate);
    app.Wait(3);
    ears.handle("sing ein lied");
    // The translation comes back over HTTP, so the status changes some time after handle has
    // returned and has to be waited for.
    ASSERT_TRUE(app.Until([&] { return ears.currentStatus == Status::Singing; }, 10));
    const std::vector<Loopback::Received> sent = server.Requests();
    EXPECT_TRUE(std::ranges::any_of(sent, [](const Loopback::Received& request) {
        return request.target.find("q=sing+ein+lied&from=de&to=en") != std::string::npos;
    })) << "the words go from German to English";
}

TEST(VoiceCommandsAlone, TheLanguageChoosesTheRecogniser) {
    using STTType = AIGLMicController::STTType;
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    AIGLMicController& mic = *Scenes::Root().GetInChildren<AIGLMicController>();
    PlayerListenController& ears = *PlayerListenController::main;
    app.Wait(1);
    app.Tap("OpenSettingPanel");
    app.Wait(0.5f);
    // Stop 5 leaves the device's recogniser and stop 6 goes back to it. The microphone's type and
    // the listener's answer have to change together at both.
    app.Tap("OnLocaleSliderChange:5");
    EXPECT_EQ(mic.currentSttType, STTType::BaiduSTT);
    EXPECT_FALSE(ears.UsesDeviceRecogniser());
    app.Tap("OnLocaleSliderChange:6");
    EXPECT_EQ(mic.currentSttType, STTType::GoogleSTT);
    EXPECT_TRUE(ears.UsesDeviceRecogniser());
    app.Tap("CloseSettingPanel");
}

TEST(VoiceLoop, WithTheLayerOffThePetRepeatsTheChildAndEndlessNoiseIsCutOff) {
    using enum AIGLMicController::StatusEnum;
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    AIGLMicController& mic = *Scenes::Root().GetInChildren<AIGLMicController>();
    // Without the layer the microphone goes through LISTEN, RECORD and PLAY and back to LISTEN,
    // playing what it has just recorded.
    mic.hasAI = false;
    const auto becomes = [&](AIGLMicController::StatusEnum status, float seconds) {
        return app.Until([&] { return mic._Status == status; }, seconds);
    };
    ASSERT_TRUE(becomes(LISTEN, 5));
    app.Wait(1);
    Microphone::Hear(Utterance("hello, I love you"));
    ASSERT_TRUE(becomes(RECORD, 1));
    ASSERT_TRUE(becomes(PLAY, 6));
    EXPECT_GT(app.Listen(0.5f).Peak(), 0.05f);
    ASSERT_TRUE(becomes(LISTEN, 6));

    app.Wait(1);
    // 300000 samples at 10000 a second are 30 seconds of steady sound with no pause to end the
    // recording. The cut has to come by itself, between 13.7 and 14.2 seconds after RECORD is
    // seen.
    Microphone::Hear({std::vector<float>(30 * 10000, 0.5f), 10000});
    ASSERT_TRUE(becomes(RECORD, 1));
    EXPECT_FALSE(becomes(PLAY, 13.7f));
    EXPECT_TRUE(becomes(PLAY, 0.5f));
    // The recorded length is greater than that wait, so it is not simply the time since the status
    // was seen to change.
    EXPECT_NEAR(mic._Had_Rec_Secs, 14.4f, 0.05f);
}

TEST(VoiceLoop, TheTuningPanelIsOffInTheRoomAndWhenShownForcesStatesUntilClosed) {
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    AIGLMicController& mic = *Scenes::Root().GetInChildren<AIGLMicController>();
    mic.hasAI = false;
    app.Wait(1);
    EXPECT_FALSE(DebugOverlay::IsEnabled()) << "the room keeps it off";
    EXPECT_EQ(DebugOverlay::Count(), 0);

    mic._dbgMode = true;
    DebugOverlay::Enable(true);
    // The panel is built during a frame, so one has to pass before its parts can be counted or its
    // buttons found.
    app.Step();
    EXPECT_GT(DebugOverlay::Count(), 20);
    // ASSERT_TRUE leaves by a plain return, so this lambda must return nothing, and a button that
    // is not there ends this call but not the test.
    const auto press = [&](const char* button) {
        const std::optional<Rect> box = DebugOverlay::ButtonNamed(button);
        ASSERT_TRUE(box) << button;
        app.Tap(box->Centre());
    };
    // The stepper takes over again at once, so the log tells what the button did.
    press("StartRecord");
    EXPECT_NE(mic.m_dbg_log_str.find("Mic Record Started"), std::string::npos);
    press("MicDevInfo");
    EXPECT_NE(mic.m_dbg_log_str.find("----------"), std::string::npos);
    press("Close");
    EXPECT_FALSE(mic._dbgMode);
    app.Step();
    EXPECT_EQ(DebugOverlay::Count(), 0);
    // The overlay's switch is static, so it is put back to the state in which the test found it.
    DebugOverlay::Enable(false);
}

} // namespace
} // namespace chirpo
