/*
 * Opens the chat over the yard, sends questions and follows the outcome in the list of bubbles,
 * the brain's state and the saved message count. The number of bubbles tells how the screen was
 * entered: opening it by its button first adds an offer from the pet, while a prompt pressed in
 * the yard goes straight to question and answer. The last two tests set the message count by hand
 * to get near the rewarded ad without a long talk.
 */
#include "chat/chat_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "kit/theme.h"
#include "platform/ad_stage.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

using AIState = ChatBrain::AIState;

Chat::AIManager& Brain() { return *ChatControl::Instance->_AIManager; }
int MessageCount() { return Prefs::GetInt(Chat::AIManager::kMessageCount); }

Vec2 PetPart(const std::string& part) {
    // Takes the first collider with that name and throws if there is none, so a renamed part stops
    // the test instead of yielding a meaningless point.
    for (Collider* collider : Collider::All())
        if (collider->Self().Name == part) return Camera::Main()->ToScreen(collider->WorldBounds().Centre());
    throw std::runtime_error("the pet has no " + part);
}

void OpenChat(Driver& app) {
    app.Wait(1);
    app.Tap("ShowChatScreen");
    app.UntilReachable("HideChat", 2);
    app.Wait(0.5f); // the card has popped up
}

TEST(ChatScreen, OpensWithThePetOfferingAQuestionInSightOfItsFaceAndClearOfTheBanner) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    OpenChat(app);
    const Node& list = *Brain().Content;
    ASSERT_EQ(list.Children().size(), 1u) << "the pet offers something to ask at once";
    const Message& offer = *list.Children()[0]->Get<Message>();
    EXPECT_FALSE(offer.textMessage.empty());
    EXPECT_FALSE(offer.textQuestion.empty());
    EXPECT_TRUE(offer.ButtonPost->IsActive());
    EXPECT_TRUE(app.Until([] { return Brain().CurrentState() == AIState::Speaking; }, 5)) << "and says it";

    const Rect card = ChatControl::Instance->Panel_Chat->Child("Card").Need<Widget>().ScreenRect();
    // Screen y grows upwards, so a larger value means the head is above the card's top edge.
    EXPECT_GT(PetPart("Head").y, card.Max().y) << "the pet's face stays in sight";
    for (const char* part : {"HideChat", "Talk/StartRecoed", "ChatText", "SendTyped", "Animals", "PostQuestion"}) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(IsReachable(part));
        const Rect rect = NodeNamed(part).Need<Widget>().ScreenRect();
        EXPECT_LE(rect.Max().y, 1280 - kBannerHeight) << "under the banner";
        // Controls may stick out up to 60 to the left of the card, but not past the screen's right
        // edge at 720.
        EXPECT_GE(rect.x, card.x - 60);
        EXPECT_LE(rect.Max().x, 720);
    }

    app.Wait(4);
    app.Tap("PostQuestion");
    // The offer stays in the list: 1 + question + answer = 3.
    ASSERT_TRUE(app.Until([&] { return list.Children().size() == 3; }, 10)) << "the question and its answer";
    app.Wait(3);
    app.Tap("HideChat");
    app.Wait(1);
    app.Tap("ShowChatScreen");
    app.Wait(1);
    EXPECT_EQ(list.Children().size(), 3u) << "a screen with bubbles opens as it was left";
}

TEST(ChatScreen, APromptPressedOverTheYardOpensTheScreenWithThatQuestionAndNoOther) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    app.UntilReachable("SendMessageByPrompt", 45);
    const Chat::PromptArray& set = Brain().Prompts.at(static_cast<size_t>(Brain().currentPromptArray));
    // Copied before the tap, so the comparison holds even if the brain moves on to another prompt.
    const std::string question = set.Question.at(static_cast<size_t>(Brain().currentPromptIndex));
    app.Tap("SendMessageByPrompt");
    EXPECT_TRUE(IsShown("Panel_Chat"));
    // Two bubbles and not three, because this way in must not add the pet's own offer.
    ASSERT_TRUE(app.Until([] { return Brain().Content->Children().size() == 2; }, 10)) << "the question and its answer";
    const Message& asked = *Brain().Content->Children()[0]->Get<Message>();
    EXPECT_TRUE(asked.FromChild);
    EXPECT_EQ(asked.textMessage, question);
}

TEST(ChatScreen, OffersARewardedAdAtTheTenthMessageAndPutsTheButtonAwayOncePressed) {
    Driver app{{.scene = "GameScene"}};
    // Set to 9 so that one question makes ten. The pet's offer on opening does not count, or the
    // total would be 11 after the post.
    Prefs::SetInt(Chat::AIManager::kMessageCount, 9);
    OpenChat(app);
    app.Wait(3);
    EXPECT_FALSE(IsShown("ShowRewardAds"));
    app.Tap("PostQuestion");
    EXPECT_EQ(MessageCount(), 10);
    app.UntilReachable("ShowRewardAds", 3);
    EXPECT_EQ(TextOf("ShowRewardAds/Body/Label"), "Watch ad");

    app.Tap("ShowRewardAds");
    EXPECT_FALSE(IsShown("ShowRewardAds"));
    ASSERT_TRUE(app.Until([] { return AdStage::IsShowing(); }, 1));
    EXPECT_EQ(MessageCount(), 10) << "the point comes as the ad closes";
    app.UntilReachable("CloseAd", 10);
    app.Tap("CloseAd");
    // The reward itself counts as one message, taking 10 to 11, and the button must not come back
    // at that number.
    ASSERT_TRUE(app.Until([] { return MessageCount() == 11; }, 2));
    app.Wait(2);
    EXPECT_FALSE(IsShown("ShowRewardAds"));
    EXPECT_TRUE(IsReachable("HideChat"));
}

TEST(ChatScreen, OffersNoRewardedAdWithoutAds) {
    Driver app{{.ads = false, .scene = "GameScene"}};
    Prefs::SetInt(Chat::AIManager::kMessageCount, 10);
    OpenChat(app);
    // Until gives false only after the full 8 seconds, so a button that appears late would also
    // fail the test.
    EXPECT_FALSE(app.Until([] { return IsShown("ShowRewardAds"); }, 8));
    EXPECT_EQ(MessageCount(), 10);
}

} // namespace
} // namespace chirpo
