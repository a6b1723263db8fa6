#include "chat/chat_control.h"
#include "chat/text_to_speech.h"
#include "core/pet/player_state_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/microphone.h"
#include "engine/scene/scenes.h"
#include "rooms/giraffe_bath.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

using AIState = ChatBrain::AIState;

Chat::AIManager& Brain() { return *ChatControl::Instance->_AIManager; }
Node& ChatPanel() { return *ChatControl::Instance->Panel_Chat; }
bool PanelShown() { return ChatPanel().IsActive(); }
bool Posing(const char* pose) { return Brain().playerAnimator && Brain().playerAnimator->GetBool(pose); }

/// The giraffe's hub, in the bathroom, with the chat panel docked and the chat waiting.
struct Bath {
    Driver app{{.pet = "Giraffe", .ads = false, .scene = "GameScene"}};
    Ref<UIGiraffe> ui;
    Bath() {
        app.Wait(1);
        app.Tap("OpenBathRoomScene");
        app.Wait(1);
        ui = Find<UIGiraffe>();
        EXPECT_TRUE(ui) << "the giraffe's bathroom has its chat UI";
    }
    /// Holds the talk button while the child says `words`.
    void Ask(const std::string& words) {
        app.Down("StartRecoed");
        Microphone::Hear(Utterance(words));
        app.Wait(1);
        EXPECT_TRUE(Posing("Listen"));
        app.Wait(2);
        app.Up();
    }
};

TEST(GiraffeBath, TheGiraffeAnswersInItsBathAndTheBathStaysInReach) {
    Bath bath;
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(bath.ui->Docked());
    EXPECT_FALSE(Modal::Any()) << "the docked panel must leave the soap and the shower to the child";
    EXPECT_FALSE(ChatPanel().FindChild("Backdrop")->IsActive());
    // Docked over the mirror, clear of the giraffe's face.
    const Vec3 talk = ChatPanel().FindBelow("StartRecoed")->Position();
    EXPECT_LT(talk.x, 200);
    EXPECT_GT(talk.y, 800);
    EXPECT_FALSE(ChatPanel().FindBelow("Spectrum")->Child("Back").IsActiveSelf()) << "it would cover the face";
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);

    bath.Ask("what is your name");
    ASSERT_TRUE(bath.app.Until([] { return Brain().CurrentState() == AIState::Speaking; }, 20));
    EXPECT_TRUE(Posing("Speak"));
    EXPECT_FALSE(Posing("Listen"));
    EXPECT_GT(bath.app.Listen(1).Peak(), 0.05f);
    ASSERT_TRUE(bath.app.Until([] { return Brain().CurrentState() == AIState::Null; }, 20));
    EXPECT_FALSE(Posing("Speak") || Posing("Think"));
    const std::vector<Node*> bubbles = Brain().Content->Children();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0]->Get<Message>()->textMessage, "what is your name");
    EXPECT_FALSE(bubbles[1]->Get<Message>()->textMessage.empty());
}

TEST(GiraffeBath, LeavingTheBathLeavesTheChatToTheRoomSwitchAndTheYardsPanelWhole) {
    Bath bath;
    const Vec3 centre = ChatPanel().Child("Card").Position();
    bath.app.Tap("OpenKitchenScene");
    bath.app.Wait(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(bath.ui->Docked());
    EXPECT_EQ(Brain().CurrentState(), AIState::Null) << "the room switch stops the chat, and it waits again";

    bath.app.Tap("OpenOutDoorScene");
    bath.app.Wait(1);
    bath.app.Tap("ShowChatScreen");
    bath.app.Wait(1);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(Modal::Any());
    EXPECT_TRUE(ChatPanel().Child("Backdrop").IsActive());
    EXPECT_TRUE(ChatPanel().FindBelow("ChatText")->IsActive());
    EXPECT_TRUE(ChatPanel().FindBelow("Spectrum")->Child("Back").IsActiveSelf());
    EXPECT_NE(ChatPanel().Child("Card").Position(), centre);

    // Back in the bath the docked panel comes again, from the yard's panel left open.
    bath.app.Tap("HideChat");
    bath.app.Tap("OpenBathRoomScene");
    bath.app.Wait(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(bath.ui->Docked());
    EXPECT_FALSE(ChatPanel().FindBelow("ChatText")->IsActive());
}

TEST(GiraffeBath, TheHookOpensNothingWithoutAPetOrAPanelAndTouchesNothingOnceTheRoomHasChanged) {
    Bath bath;
    Node& hook = Find<GiraffeBath>()->Self();
    // Hidden while the bathroom is still the room: the panel closes and the chat stops.
    hook.SetActive(false);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Brain().CurrentState(), AIState::Stop);
    hook.SetActive(true);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);

    // Hidden after the room has changed: the chat is not touched.
    PLayerStateManager::instance->CurrentRoom = PLayerStateManager::Room::Kitchenroom;
    hook.SetActive(false);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);
    PLayerStateManager::instance->CurrentRoom = PLayerStateManager::Room::BathRoom;

    // Without a room UI to host the panel, the panel is skipped and the chat still waits and stops.
    bath.ui->SetEnabled(false);
    EXPECT_FALSE(PanelShown());
    hook.SetActive(true);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);
    hook.SetActive(false);
    EXPECT_EQ(Brain().CurrentState(), AIState::Stop);
    bath.ui->SetEnabled(true);

    // Shown before any pet is bound to the chat: nothing opens.
    Brain().PlayerAni = nullptr;
    hook.SetActive(true);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Brain().CurrentState(), AIState::Stop);
}

TEST(GiraffeBath, ShowingTheHookMidAnswerLetsItFinishAndHidingItInTheBathCutsItShort) {
    Bath bath;
    bath.Ask("what is your name");
    ASSERT_TRUE(bath.app.Until([] { return Brain().CurrentState() == AIState::Speaking; }, 20));
    // A second hook, as if another of the bathroom's objects showed.
    Node& other = FindNode("BathRoom")->AddChild("AnotherHook");
    other.Add<GiraffeBath>();
    bath.app.Step();
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);
    EXPECT_TRUE(Brain().Speaker->IsSpeaking());
    EXPECT_GT(bath.app.Listen(0.5f).Peak(), 0.05f);

    other.SetActive(false);
    EXPECT_EQ(Brain().CurrentState(), AIState::Stop);
    EXPECT_FALSE(Brain().Speaker->IsSpeaking());
    EXPECT_FALSE(PanelShown());
    EXPECT_LT(bath.app.Listen(0.5f).Peak(), 0.01f);
}

} // namespace
} // namespace chirpo
