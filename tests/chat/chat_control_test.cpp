#include "ads/mobile_ads_manager.h"
#include "chat/chat_control.h"
#include "engine/scene/scenes.h"
#include "kit/widgets.h"
#include "platform/ad_stage.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// The chat owner with its brain and a room UI whose chat panel is a plain group.
void WireOwner(Node& scene) {
    Node& chat = scene.AddChild("ChatObject");
    ChatControl& owner = chat.Add<ChatControl>();
    owner._AIManager = chat.Add<Chat::AIManager>();
    owner.Panel_Chat = AddGroup(AddCanvas(chat), "Panel_Chat");
    scene.AddChild("Room").Add<UIChat>();
}

TEST(ChatOwner, OpensAndClosesTheChatAndStaysTheOnlyOwner) {
    Driver app{{.ads = false, .wire = WireOwner}};
    ChatControl& owner = *ChatControl::Instance;
    UIChat& room = *Find<UIChat>();
    room.ShowPanel("Chat");
    EXPECT_TRUE(owner.Panel_Chat->IsActive());
    owner._AIManager->SendMessageByPrompt("hello");

    // Without an ad ready, both closes hide at once; the first uses up the run's closing ad.
    for (int close = 0; close < 2; ++close) {
        owner.HideChat();
        EXPECT_FALSE(owner.Panel_Chat->IsActive());
        EXPECT_TRUE(owner.haveShowAds);
        EXPECT_EQ(owner._AIManager->CurrentState(), ChatBrain::AIState::Null);
        room.ShowPanel("Chat");
    }

    // A later scene's owner removes itself, and the first keeps its counts.
    owner.SendMessageByPrompt("one");
    owner.SpeakByMessage("two");
    app.Load("Test");
    app.Step(2);
    EXPECT_EQ(&*ChatControl::Instance, &owner);
    EXPECT_EQ(owner.adsCount, 2);
    EXPECT_EQ(FindAll<ChatControl>().size(), 1u);
}

TEST(ChatOwner, LeavingTheHubStopsTheChatAndComingBackRestartsIt) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    Chat::AIManager& brain = *ChatControl::Instance->_AIManager;
    EXPECT_EQ(brain.CurrentState(), ChatBrain::AIState::Null);
    EXPECT_TRUE(brain.PlayerAni && brain.PlayerAni->hasAI);
    app.Load("GameMemory");
    app.Step();
    EXPECT_EQ(brain.CurrentState(), ChatBrain::AIState::Stop);
    app.Load("GameScene");
    app.Step();
    EXPECT_EQ(brain.CurrentState(), ChatBrain::AIState::Null);

    // The chat screen does not follow the child into another scene.
    app.Tap("ShowChatScreen");
    EXPECT_TRUE(ChatControl::Instance->Panel_Chat->IsActive());
    app.Load("GameMemory");
    EXPECT_FALSE(ChatControl::Instance->Panel_Chat->IsActive());
}

TEST(ChatOwner, TheThirdAndFifthChatActionsMayBringAnAdAndAReplayWaitsForIt) {
    Driver app{{.scene = "GameScene"}};
    app.Wait(3); // for the ads to load
    ChatControl& owner = *ChatControl::Instance;
    Chat::AIManager& brain = *owner._AIManager;
    std::string ads;
    for (int action = 0; action < 6; ++action) {
        ASSERT_TRUE(MobileAdsManager::Instance->IsInterstitialReady());
        owner.SpeakByMessage("hello");
        app.Step();
        const bool shown = AdStage::IsShowing();
        ads += shown ? 'A' : '.';
        // A replay that brings an ad is spoken only once the ad has gone.
        EXPECT_EQ(brain.CurrentState() == ChatBrain::AIState::WatingTextToAudio ||
                      brain.CurrentState() == ChatBrain::AIState::Speaking,
                  !shown);
        if (shown) {
            app.UntilReachable("CloseAd", 40);
            app.Tap("CloseAd");
            app.Step();
            EXPECT_NE(brain.CurrentState(), ChatBrain::AIState::Null);
        }
        brain.StopChat(false);
        app.Wait(3);
    }
    EXPECT_EQ(ads, "..A.A.");
}

TEST(ChatOwner, EveryThirdChangeOfPromptTypeMayBringAnAdAndAppliesAfterIt) {
    Driver app{{.scene = "GameScene"}};
    app.Wait(3);
    app.Tap("ShowChatScreen");
    app.UntilReachable("HideChat", 2);
    Chat::AIManager& brain = *ChatControl::Instance->_AIManager;
    for (const char* type : {"Animals", "Feelings"}) {
        app.Tap(type);
        EXPECT_FALSE(AdStage::IsShowing());
        EXPECT_EQ(brain.Prompts[static_cast<size_t>(brain.currentPromptArray)].PromptType, type);
    }
    app.Tap("Play");
    app.Step();
    ASSERT_TRUE(AdStage::IsShowing());
    EXPECT_EQ(brain.Prompts[static_cast<size_t>(brain.currentPromptArray)].PromptType, "Feelings");
    app.UntilReachable("CloseAd", 40);
    app.Tap("CloseAd");
    app.Step(2);
    EXPECT_EQ(brain.Prompts[static_cast<size_t>(brain.currentPromptArray)].PromptType, "Play");
}

} // namespace
} // namespace chirpo
