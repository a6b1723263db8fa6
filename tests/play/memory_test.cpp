/*
 * Plays the memory game by reading the pairs from the cards themselves, so a table can be cleared
 * without a mistake or spoiled on purpose. Cards puts twins next to each other, and Turn and
 * ClearTheTable rely on that order to make or miss a pair. WaitForDeal has to come before the
 * first turn, once the cards are on the table. The tests then check records, pay, the clock and
 * the layout.
 */
#include "ads/mobile_ads_manager.h"
#include "engine/ui/controls.h"
#include "minigames/memory/card_properties.h"
#include "tests/support/mini_games.h"

namespace chirpo::Memory {
namespace {

/// The cards on the table, twins side by side.
std::vector<CardProperties*> Cards() {
    std::vector<CardProperties*> cards = NodeNamed("DeckParent").AllInChildren<CardProperties>();
    // After sorting, indices 0 and 1 are twins, as are 2 and 3, so cards 0, 2 and 4 come from
    // three different pairs.
    std::ranges::stable_sort(cards, {}, &CardProperties::pair);
    return cards;
}

// Allows 0.13 s a card and a little over: three pairs are six cards, so 0.98 s.
void WaitForDeal(Driver& app) { app.Wait(0.13f * static_cast<float>(Cards().size()) + 0.2f); }

void Turn(Driver& app, const CardProperties* card, float thenWait = 0.45f) {
    app.Tap(Vec2(card->Self().Position()));
    app.Wait(thenWait);
}

void ClearTheTable(Driver& app) {
    for (const CardProperties* card : Cards()) Turn(app, card);
}

} // namespace

TEST(Memory, EachWinPaysFiveAndOnlyFewerMovesMakeARecord) {
    GameDriver app("GameMemory");
    app.Press("StartGame:3");
    int wins = 0;
    // A move is two cards, so three pairs take three moves plus the mistakes: 4 sets the record, 5
    // leaves it at 4, and 3 beats it.
    for (const auto& [mistakes, record] : {std::pair{1, 4}, {2, 4}, {0, 3}}) {
        WaitForDeal(app);
        const auto cards = Cards();
        for (int i = 0; i < mistakes; ++i) {
            Turn(app, cards[0]);
            // The shorter wait keeps both cards face up, so the third tap lands before they turn
            // back.
            Turn(app, cards[2], 0.3f);
            Turn(app, cards[4], 0);
            EXPECT_FALSE(cards[4]->selected) << "two cards are already up";
            app.Wait(1);
            EXPECT_TRUE(cards[0]->Back->IsActive() && cards[2]->Back->IsActive());
        }
        ClearTheTable(app);
        ASSERT_TRUE(IsShown("SuccessPanel"));
        EXPECT_EQ(Prefs::GetInt("Memory_3_Pairs"), record);
        EXPECT_EQ(app.Earned(), 5 * ++wins);
        app.Press(wins < 3 ? "WinNextGame" : "WinBackGame");
    }
    app.Press("ExitGame");
    app.UntilScene("SmallGamesScene", 1);
    EXPECT_EQ(app.Earned(), 15);
}

TEST(Memory, RunningOutOfTimePaysNothingButTheDeckCanStillBeFinished) {
    GameDriver app("GameMemory");
    app.Press("StartGame:3");
    // Three pairs have 20 seconds: at 19.5 the panel must be absent, and one second later it must
    // be up.
    app.Wait(19.5f);
    EXPECT_FALSE(IsShown("FailedPanel"));
    app.Wait(1);
    EXPECT_TRUE(IsShown("FailedPanel"));
    EXPECT_EQ(app.Earned(), 0);

    ClearTheTable(app);
    EXPECT_FALSE(IsShown("FailedPanel"));
    EXPECT_EQ(TextOf("SuccessPanel/Card/Value0"), "00:20");
    EXPECT_EQ(app.Earned(), 5);
}

TEST(Memory, ADeckGivenUpInMidDealOrMidTurnLeavesTheNextOnePlayable) {
    GameDriver app("GameMemory");
    app.Press("StartGame:16");
    // Leaves while the 32 cards are still being dealt; WaitForDeal would allow 4.36 s for them.
    app.Press("BackGame");
    app.Press("StartGame:6");
    EXPECT_EQ(TextOf("Time"), "40");
    WaitForDeal(app);
    Turn(app, Cards()[0]);
    Turn(app, Cards()[2], 0);
    app.PressKey(Key::Back);
    app.Press("RestartGame");
    WaitForDeal(app);
    ClearTheTable(app);
    // Six moves for six pairs: the turn that was broken off must not count in the new game.
    EXPECT_EQ(Prefs::GetInt("Memory_6_Pairs"), 6);
}

TEST(Memory, EveryDeckOfTheSliderFitsBetweenTheBarAndTheBanner) {
    GameDriver app("GameMemory");
    for (int pairs = 2; pairs <= 16; ++pairs) {
        // Spreads 2 to 16 pairs over the slider's range from 0 to 1; 9 pairs, for example, sit at
        // 0.5.
        NodeNamed("OnSliderChange").Need<Slider>().SetValue(static_cast<float>(pairs - 2) / 14);
        app.Press("StartSameDeck");
        ASSERT_EQ(std::ssize(Cards()), 2 * pairs);
        WaitForDeal(app);
        for (const CardProperties* card : Cards()) {
            const Rect room{0, 100, 720, 1010}, place = card->Self().Need<Widget>().ScreenRect();
            ASSERT_TRUE(room.Contains(place.Min()) && room.Contains(place.Max())) << pairs << " pairs";
        }
        app.Press("BackGame");
    }
}

TEST(Memory, ThePauseComesAfterItsAdAndStopsTheClock) {
    GameDriver app("GameMemory", true);
    ASSERT_TRUE(app.Until([] { return MobileAdsManager::Instance->IsInterstitialReady(); }, 10));
    app.Press("StartGame:3");
    app.Press("PauseGame");
    EXPECT_FALSE(IsShown("PausePanel"));
    app.UntilReachable("CloseAd", 10);
    app.Tap("CloseAd");
    app.Wait(3);
    app.Press("ContinueGame");
    app.Wait(1.5f);
    // One second has gone from 20. Had the three seconds on pause counted, the clock would show 17
    // at most.
    EXPECT_EQ(TextOf("Time"), "19");
}

} // namespace chirpo::Memory
