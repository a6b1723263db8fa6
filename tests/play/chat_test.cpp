/*
 * Plays two spoken features through a Driver: the yard pet and its chat screen in GameScene, and
 * the living room pet in SceneLivingRoom. Speech goes in through Microphone::Hear, and the tests
 * then wait with Until for a state to appear. In the yard, questions run through the AIManager
 * held by ChatControl: its state reaches Speaking, falls back to Null, and its Content node
 * collects the messages. In the living room, words pass through SpeechRecogniser to
 * PlayerListenController, whose currentStatus tells which kind of action took them. Words must
 * come while something records or listens, so a press or a wait for listening goes before them.
 */
#include "chat/chat_control.h"
#include "chat/voice/action_modules.h"
#include "chat/voice/speech_recognizer_chat_gpt.h"
#include "chat/voice/voice_reply.h"
#include "engine/audio/microphone.h"
#include "engine/scene/scenes.h"
#include "platform/speech_recogniser.h"
#include "rooms/dance/sound_control.h"
#include "rooms/ui_out_door.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

using AIState = ChatBrain::AIState;

// Looks the manager up afresh on each call, because every test's Driver loads its own scene. Both
// pointers are dereferenced unchecked, so a scene with the chat must be loaded before the first
// call.
Chat::AIManager& Brain() { return *ChatControl::Instance->_AIManager; }

/// Holds the talk button while the child says `words`.
void Ask(Driver& app, const Target& button, const std::string& words) {
    // The press comes first so that recording is under way when the words arrive. Letting go ends
    // the recording, so the button stays down for three seconds; a much longer question would need
    // a longer hold.
    app.Down(button);
    Microphone::Hear(Utterance(words));
    app.Wait(3);
    app.Up();
}

TEST(Chat, TheYardsPetAnswersASpokenQuestionTwiceInARow) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    app.Wait(1.5f);
    UIOutDoor& yard = *UIOutDoor::instance;
    PlayerAniController& pet = *yard.playerSet;
    // The second round runs on whatever the first one left behind, so a flag or indicator that is
    // not put back shows up here even if a single answer works.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(app.Until([&] { return pet.isCanChat(); }, 10));
        Ask(app, "StartRecoed", "what is your name");
        // Thinking has to be under way as soon as the button is released, with no further wait.
        EXPECT_TRUE(pet.isThinking);
        EXPECT_TRUE(yard.waitingCircleAnim->IsActive());
        ASSERT_TRUE(app.Until([] { return Brain().CurrentState() == AIState::Speaking; }, 20));
        EXPECT_TRUE(pet.isChating);
        EXPECT_TRUE(yard.speakingAnim->IsActive());
        EXPECT_FALSE(yard.waitingCircleAnim->IsActive());
        // The state and the indicator could be right with nothing to hear, so a second of the real
        // output is checked for sound.
        EXPECT_GT(app.Listen(1).Peak(), 0.05f);
        ASSERT_TRUE(app.Until([] { return Brain().CurrentState() == AIState::Null; }, 20));
        // The pet's flags and the indicators may follow the brain's state a little later, and are
        // given two steps to do so.
        app.Step(2);
        EXPECT_FALSE(pet.isThinking);
        EXPECT_FALSE(pet.isChating);
        EXPECT_FALSE(yard.waitingCircleAnim->IsActive() || yard.thinkUI->IsActive() || yard.speakingAnim->IsActive());
        app.Wait(1);
    }
    const Node& list = *Brain().Content;
    // Two rounds with a question and an answer each make four messages, in the order they were
    // said: index 0 is the first question and index 1 its answer.
    ASSERT_EQ(list.Children().size(), 4u);
    EXPECT_EQ(list.Children()[0]->Get<Message>()->textMessage, "what is your name");
    EXPECT_FALSE(list.Children()[1]->Get<Message>()->textMessage.empty());
}

TEST(Chat, TheYardsPetSaysHelloOnceWhenLeftAlone) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    UIOutDoor& yard = *UIOutDoor::instance;
    // Nothing is pressed in this test, so whatever the pet says within these 15 seconds is its own
    // hello.
    ASSERT_TRUE(app.Until([&] { return yard.speakingAnim->IsActive(); }, 15));
    EXPECT_TRUE(yard.playerSet->isChating);
    EXPECT_GT(app.Listen(1).Peak(), 0.05f);
    ASSERT_TRUE(app.Until([&] { return !yard.playerSet->isChating; }, 10));
    EXPECT_FALSE(yard.speakingAnim->IsActive());
    // Here Until is expected to run out: false means that the speaking indicator stayed off for
    // the whole 12 seconds, so no second hello came.
    EXPECT_FALSE(app.Until([&] { return yard.speakingAnim->IsActive(); }, 12));
}

TEST(Chat, TheChildsPressWinsOverThePetsHello) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    UIOutDoor& yard = *UIOutDoor::instance;
    // The hello plays on the pet's voice, as answers do, but not through the chat brain.
    const SpeechRecognizerChatGPT& voice = *yard.Self().Get<SpeechRecognizerChatGPT>();
    const auto hello = [&] { return voice.IsSpeaking() && Brain().CurrentState() != AIState::Speaking; };
    ASSERT_TRUE(app.Until([&] { return yard.playerSet->isCanChat(); }, 10));
    // The child asks and keeps the button held, as children do, long after the recording has ended and the pet
    // has answered and is free again.
    app.Down("StartRecoed");
    Microphone::Hear(Utterance("what is your name"));
    // Thirty seconds outlast the recording and the spoken answer. The answer sounds on the same
    // voice, but the brain is in Speaking meanwhile, so it does not count as a hello.
    EXPECT_FALSE(app.Until(hello, 30)) << "no hello starts while the button is held";
    // Shows that the press did record and ask something; without that, the silence above would
    // prove little. It also guards the access to index 0 below.
    ASSERT_GE(Brain().Content->Children().size(), 1u);
    EXPECT_EQ(Brain().Content->Children()[0]->Get<Message>()->textMessage, "what is your name");
    app.Up();
    EXPECT_TRUE(app.Until(hello, 20)) << "the hello waits for the child";
}

TEST(Chat, AnEarlierPressNeverCutsTheNextRecordingAndAReleaseAlwaysFreesTheMicrophone) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    UIOutDoor& yard = *UIOutDoor::instance;
    ASSERT_TRUE(app.Until([&] { return yard.playerSet->isCanChat(); }, 10));
    app.Down("StartRecoed");
    app.Wait(0.5f);
    app.Up();
    EXPECT_FALSE(Microphone::IsRecording());
    app.Wait(4);
    app.Down("StartRecoed");
    // The first press was 0.5 + 4 + 6 = 10.5 seconds ago by the end of this wait, which is past
    // its timed end at 9 seconds. The second press is then 6 seconds old and short of its own end,
    // so a stopped microphone could only be the first press's doing.
    app.Wait(6);
    EXPECT_TRUE(Microphone::IsRecording()) << "the first press's timed end came 9 seconds after it";
    app.Up();

    // The pet became busy during the press: the release still ends the recording and its indicator.
    ASSERT_TRUE(app.Until([&] { return yard.playerSet->isCanChat() && !yard.playerSet->isThinking; }, 30));
    // Press and release are called directly on the yard, with no frame run between them, so that
    // isChating turns true in the middle of the press and nothing can reset it before the release.
    yard.StartRecoed();
    yard.playerSet->isChating = true;
    yard.EndRecord();
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_FALSE(yard.listeningAnim->IsActive());
}

TEST(Chat, TheChatScreenTakesTypedAndPickedQuestionsAndClosesAgain) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    app.Wait(1);
    app.Tap("ShowChatScreen");
    app.UntilReachable("HideChat", 2);
    app.Tap("ChatText");
    app.Type("what is your name");
    app.Tap("SendTyped");
    // After the prompt that the pet offers as the screen opens.
    ASSERT_TRUE(app.Until([] { return Brain().Content->Children().size() == 3; }, 10));

    // The topic adds a single message that offers a question, which takes the count from 3 to 4.
    // Posting that question adds it and its answer, which makes 6.
    app.Tap("Animals");
    ASSERT_TRUE(app.Until([] { return Brain().Content->Children().size() == 4; }, 2));
    app.Wait(1);
    app.Tap("Messages/Content/MessageAI/PostQuestion");
    ASSERT_TRUE(app.Until([] { return Brain().Content->Children().size() == 6; }, 10));

    app.Tap("HideChat");
    EXPECT_TRUE(app.Until([] { return !ChatControl::Instance->Panel_Chat->IsActive(); }, 2));
    // Closing the screen must also leave the brain idle, not just hide the panel.
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);
}

TEST(Chat, TheChatCardRisesOverTheKeysOnceAndTypingLastsUntilSent) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    app.Wait(1);
    app.Tap("ShowChatScreen");
    app.UntilReachable("HideChat", 2);
    // Climbs from the text field to the nearest node that carries the keyboard adapter, the field
    // itself included. The climb ends at null if there is none, which the assertion after the loop
    // catches.
    const Node* holder = &NodeNamed("ChatText");
    while (holder && !holder->Get<ChatViewAdaptMobileKeyBoard>()) holder = holder->Parent();
    ASSERT_TRUE(holder);
    const auto& adapt = *holder->Get<ChatViewAdaptMobileKeyBoard>();
    const Node& panel = *adapt._adaptPanelRt;
    // Taken before the keys appear, because the later heights are measured from it.
    const float home = panel.LocalPosition().y;
    // Screen y grows upwards, so the lower edge of the field is compared with the upper edge of
    // the keys.
    const auto fieldAboveKeys = [] {
        return NodeNamed("ChatText").Need<Widget>().ScreenRect().y >
               NodeNamed("Keys").Need<Widget>().ScreenRect().Max().y;
    };

    app.Tap("ChatText");
    app.Wait(0.4f);
    const float risen = panel.LocalPosition().y - home;
    EXPECT_GT(risen, 100);
    // The card must rise by exactly one keyboard height. If something else lifted it too, the rise
    // would be larger than the height the adapter has noted.
    EXPECT_FLOAT_EQ(risen, adapt.lastkeyboardHeight);
    EXPECT_TRUE(fieldAboveKeys()) << "lifted once, by the card alone";

    for (const char* key : {"Key:H", "Key:I"}) app.Tap(key);
    app.Tap("Messages");
    app.Step();
    EXPECT_TRUE(NodeNamed("ChatText").Need<TextField>().HasFocus()) << "a press elsewhere does not end typing";
    EXPECT_FLOAT_EQ(panel.LocalPosition().y - home, risen);
    app.Tap("SendTyped");
    ASSERT_TRUE(app.Until([] { return Brain().Content->Children().size() >= 2; }, 10));
    EXPECT_EQ(Brain().Content->Children()[1]->Get<Message>()->textMessage, "Hi");
    app.Step();
    // Sending ends the typing: the card is back at its first height and the noted keyboard height
    // is cleared.
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, home);
    EXPECT_EQ(adapt.lastkeyboardHeight, 0);
}

TEST(Chat, TheLivingRoomsPetSingsDancesAndTellsAStoryWhenAsked) {
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    app.Wait(4);
    PlayerListenController& ears = *PlayerListenController::main;
    const VoiceReply& reply = *Scenes::Root().AllInChildren<VoiceReply>(true).at(0);

    // The child speaks once the pet listens again, as a child waits for the pet's ears.
    const auto say = [&](const char* words) {
        // Words spoken before the recogniser listens would be lost. After an action this wait also
        // covers the time the pet takes to get its ears back.
        ASSERT_TRUE(app.Until([] { return SpeechRecogniser::IsListening(); }, 10));
        app.Wait(0.2f);
        Microphone::Hear(Utterance(words));
    };
    say("sing a song");
    ASSERT_TRUE(app.Until([] { return FindNode("SingSong")->Get<SingSong>()->source->IsPlaying(); }, 20));
    EXPECT_EQ(ears.currentStatus, PlayerListenStatus::Singing);
    EXPECT_GT(app.Listen(1).Peak(), 0.05f);
    // The song is stopped before the next request, since the pet has to be free and listening
    // again to hear it.
    app.Tap("stopAllAction");
    ASSERT_TRUE(app.Until([&] { return !ears.isDoAction; }, 2));
    say("dance with me");
    ASSERT_TRUE(app.Until([] { return SoundControl::IsDancing(); }, 20));
    app.Tap("HideDance");
    ASSERT_TRUE(app.Until([] { return !SoundControl::IsDancing(); }, 2));
    say("tell me a story");
    // Both are needed: the status says that a story was chosen, and isDoAction that it is being
    // told.
    ASSERT_TRUE(app.Until([&] { return ears.currentStatus == PlayerListenStatus::TallStory && ears.isDoAction; }, 20));
    // The end of the story is known by its closing words in the reply's text, and the telling gets
    // up to two minutes to reach them.
    ASSERT_TRUE(app.Until([&] { return reply.Text->Text.find("The end") != std::string::npos; }, 120));
    EXPECT_TRUE(app.Until([&] { return !ears.isDoAction; }, 10));
}

TEST(Chat, ABubbleThatClosesWhileTheChildSpeaksWaitsForTheChildsWords) {
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    PlayerListenController& ears = *PlayerListenController::main;
    std::vector<std::string> heard;
    // The recogniser is given this object's address, so the listener and the vector it fills must
    // outlive the registration. RemoveListener takes the same address to end it.
    const SpeechRecogniser::Listener words{.onResults = [&](const std::string& text) { heard.push_back(text); }};
    SpeechRecogniser::AddListener(&words);
    app.Wait(6); // past the greeting
    ASSERT_TRUE(app.Until([] { return SpeechRecogniser::IsListening(); }, 10));
    // The sentence is long on purpose: the short "Okay!" has to be over while the child is still
    // speaking.
    Microphone::Hear(Utterance("what do you know about the moon and the stars and the big blue sky"));
    // The reply below must start in the middle of the child's sentence, so the test goes on once
    // the pet is hearing the child.
    ASSERT_TRUE(app.Until([&] { return ears.IsHearingChild(); }, 2));
    // A follow-up's reply shows now; when its bubble closes, the follow-up would stop the recogniser.
    ears.actionDefinition = FindNode("TallStory")->Get<TallStory>();
    ears.subA = SubAction{"another story", "Next", {"Okay!"}};
    ears.SpeekOut("Okay!", false, ears.utteranceSubActionId);
    ASSERT_TRUE(app.Until([&] { return !heard.empty(); }, 20));
    SpeechRecogniser::RemoveListener(&words);
    // The end of the sentence is what a recogniser stopped too early would lose, so the last words
    // are checked.
    EXPECT_TRUE(heard[0].ends_with("big blue sky")) << heard[0] << ": the child was heard to the end";
    // The child's own request wins over the follow-up that was set up: the pet goes on to Cognize
    // and not to another story.
    EXPECT_TRUE(app.Until([&] { return ears.currentStatus == PlayerListenStatus::Cognize; }, 5));
}

TEST(Chat, TheLivingRoomsPetAnswersOtherWordsFromItsChatbot) {
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    const VoiceReply& reply = *Scenes::Root().AllInChildren<VoiceReply>(true).at(0);
    app.Wait(6); // past the greeting, and the chatbot is built
    ASSERT_TRUE(app.Until([] { return SpeechRecogniser::IsListening(); }, 10));
    Microphone::Hear(Utterance("what is your name"));
    // The name alone is looked for, so the wording around it is free to change.
    ASSERT_TRUE(app.Until([&] { return reply.Text->Text.find("Chirpo") != std::string::npos; }, 20));
    EXPECT_EQ(PlayerListenController::main->currentStatus, PlayerListenStatus::Chat);
    EXPECT_TRUE(app.Until([] { return SpeechRecogniser::IsListening(); }, 10)) << "it listens again";
}

TEST(Chat, TheLivingRoomsPetTellsWhatTheEncyclopediaKnowsAndOwnsUpToWhatItDoesNot) {
    Driver app{{.ads = false, .scene = "SceneLivingRoom"}};
    PlayerListenController& ears = *PlayerListenController::main;
    const VoiceReply& reply = *Scenes::Root().AllInChildren<VoiceReply>(true).at(0);
    app.Wait(6); // past the greeting
    const auto ask = [&](const char* words, const char* answer) {
        ASSERT_TRUE(app.Until([] { return SpeechRecogniser::IsListening(); }, 10));
        app.Wait(0.2f);
        Microphone::Hear(Utterance(words));
        // A piece of the answer is enough. The text on show is the signal to go on, so the status
        // is read while the answer is fresh.
        ASSERT_TRUE(app.Until([&] { return reply.Text->Text.find(answer) != std::string::npos; }, 20)) << words;
        // Holds for the unknown subject too: the form of the request leads to Cognize, whether or
        // not an entry is found.
        EXPECT_EQ(ears.currentStatus, PlayerListenStatus::Cognize);
    };
    ask("tell me about a banana", "curved fruit");
    // While the pet tells an entry it counts as busy and offers the stop button. Both must be
    // undone by the time it listens again, or the next question could not be asked.
    EXPECT_TRUE(ears.isDoAction);
    EXPECT_TRUE(ears.StopActionButton->Self().IsActive());
    EXPECT_TRUE(app.Until([&] { return !ears.isDoAction && SpeechRecogniser::IsListening(); }, 15)) << "listens again";
    EXPECT_FALSE(ears.StopActionButton->Self().IsActive());
    ask("tell me about the moon", "Sorry, I do not know.");
}

} // namespace
} // namespace chirpo
