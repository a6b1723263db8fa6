/*
 * Plays the block climb through the driver's taps and compares the labels on screen with the
 * column's own state. One test comes in from the first screen and ends its round on a stone, one
 * taps stars until the clock runs out, and one taps a stone first under changing seeds. The
 * helpers search the column again at every call, since each star taken changes the bottom row.
 * EndDisplay waits for the end of a round and gives the name under which the card's labels are
 * found.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "minigames/rocket/block_mode.h"
#include "minigames/rocket/records.h"
#include "tests/support/mini_games.h"

#include <fmt/format.h>
#include <set>

namespace chirpo::Rocket {
namespace {

BlockColumn& Column() { return *Find<BlockColumn>(); }

std::string NameOf(const BlockBehavior& block) {
    return Column().NodeOf(block.id) ? Column().NodeOf(block.id)->Name : "";
}

/// The node of a block of the bottom row: the star one, or a stone.
std::string Bottom(bool star) {
    // The bottom row changes with each star taken, so a name from here holds only until the next
    // star.
    for (const BlockBehavior& block : Column().manager.blocks)
        if (block.Level() == 0 && block.canBeBroken == star) return NameOf(block);
    // ADD_FAILURE fails the test but lets it run on; an ASSERT would not compile in a function
    // that returns a string.
    ADD_FAILURE() << "no such block at the bottom";
    return "";
}

/// A quick child: taps the star block of the bottom row, as soon as it can be pressed, so many times.
void TapStars(Driver& app, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        const std::string star = Bottom(true);
        app.UntilReachable(star, 1);
        app.Tap(star);
    }
}

/// The end shows one display, the full panel or the banner, with the round's points and the best.
std::string EndDisplay(Driver& app) {
    // PlayAgain is waited for because it stands on both displays. EXPECT_NE on the two flags fails
    // when both are shown and also when neither is.
    app.UntilReachable("PlayAgain", 2);
    const bool full = IsShown("BlockEndFull"), banner = IsShown("BlockEndBanner");
    EXPECT_NE(full, banner);
    return full ? "BlockEndFull" : "BlockEndBanner";
}

TEST(RocketBlocks, FromTheFirstScreenAChildClimbsUntilAStoneAndOnlyHearsTheBlocksAfterwards) {
    Driver app({.ads = false});
    GameSerializer::SaveElement(Score{12}, kBestHeightKey);
    app.Tap("Ages/3");
    app.Wait(1);
    app.Tap("StartGame");
    app.UntilReachable("SmallGames", 15);
    app.Tap("SmallGames");
    app.UntilReachable("LoadSmallGames:GameRocketBlocks", 3);
    app.Tap("LoadSmallGames:GameRocketBlocks");
    app.UntilScene("GameRocketBlocks", 1);

    // The scene as it opens: eighteen starting blocks, six rows of three with one star each, and its services.
    std::vector<BlockPiece*> pieces = NodeNamed("BlockCreator").AllInChildren<BlockPiece>();
    ASSERT_EQ(pieces.size(), 18u);
    EXPECT_TRUE(std::ranges::all_of(pieces, &BlockPiece::isInitial));
    EXPECT_EQ(std::ranges::count_if(pieces, &BlockPiece::canBeBroken), 6);
    // Six stars in all could still be two in one row and none in another, so each row is counted
    // by itself.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(std::ranges::count_if(Column().manager.blocks,
                                        [row](const BlockBehavior& b) { return b.Level() == row && b.canBeBroken; }),
                  1)
            << row;
    for (const char* name : {"AudioPlayer", "TwitterShare", "GUIManager", "BlockKill"})
        EXPECT_TRUE(IsShown(name)) << name;
    EXPECT_TRUE(IsShown("Tutorial"));
    // Tap throws for a node it cannot reach, which here proves that the second row takes no finger
    // yet.
    for (const BlockBehavior& block : Column().manager.blocks)
        if (block.Level() == 1) EXPECT_ANY_THROW(app.Tap(NameOf(block))) << "out of reach";
    app.Wait(2);
    EXPECT_EQ(TextOf("Clock/Label"), "01:01") << "the clock waits for the first star";

    // Twelve is twice the number of starting rows, so the later stars come from rows added during
    // the climb.
    TapStars(app, 12);
    EXPECT_EQ(TextOf("Points/Label"), "12");
    app.Wait(0.5f);
    EXPECT_FALSE(IsShown("Tutorial"));
    EXPECT_LT(Column().manager.currentTime, 61);
    EXPECT_LE(NodeNamed("BlockCreator").ChildCount(), 21) << "the rows climbed sink into the clouds and go";

    // The name is kept because the same stone is tapped again after the end.
    const std::string stone = Bottom(false);
    app.Tap(stone);
    EXPECT_TRUE(Column().manager.isGameOver);
    const std::string display = EndDisplay(app);
    // Value0 holds the round's points and Value1 the best. No block best was stored before, so
    // this round sets it and both read 12.
    EXPECT_EQ(TextOf(display + "/Card/Value0/Label"), "12");
    EXPECT_EQ(TextOf(display + "/Card/Value1/Label"), "12");
    EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kBlockBestKey)->amount, 12);
    EXPECT_FLOAT_EQ(BestHeight(), 12) << "the climb's best height, which opens the shop, is its own";

    // After the end a block is only heard, and the clock has stopped.
    if (display == "BlockEndBanner") {
        // The wait lets the last tap's sound run out; only from silence can IsPlaying prove that
        // the next tap started one.
        app.Wait(1);
        SoundSource& player = NodeNamed("AudioPlayer").Need<SoundSource>();
        ASSERT_FALSE(player.IsPlaying());
        app.Tap(Bottom(true));
        EXPECT_TRUE(player.IsPlaying());
        app.Tap(stone);
        app.Wait(1.5f);
        EXPECT_EQ(Column().manager.currentPoints, 12);
        int displays = 0;
        ForEachNode([&](Node& node) { displays += node.Name.starts_with("BlockEnd"); });
        EXPECT_EQ(displays, 1) << "a stone tapped after the end ends nothing again";
    }
    const float stopped = Column().manager.currentTime;
    app.Wait(1);
    EXPECT_EQ(Column().manager.currentTime, stopped);

    app.Tap("PlayAgain");
    app.UntilReachable(Bottom(true), 2);
    EXPECT_EQ(TextOf("Points/Label"), "0");
    EXPECT_EQ(TextOf("Clock/Label"), "01:01");
    app.Tap("LoadScene:SmallGamesScene");
    app.UntilScene("SmallGamesScene", 3);
}

TEST(RocketBlocks, AChildWhoNeverMissesClimbsUntilTheClockRunsOutUnderSkiesThatChange) {
    GameDriver app("GameRocketBlocks");
    // The loop below gives up at 2000 taps, so a best of 5000 stays out of its reach.
    GameSerializer::SaveElement(Score{5000}, kBlockBestKey);
    const Color firstSky = Column().sky->SkyTop;
    int taps = 0;
    while (!Column().manager.isGameOver) {
        TapStars(app, 1);
        ++taps;
        // 61 seconds of 60 frames, at four frames a tap, hold about 915 taps; the limit is there
        // to stop a round that would not end.
        ASSERT_LT(taps, 2000);
    }
    EXPECT_GT(taps, 100) << "a tap takes four frames, so a quick child climbs far";
    EXPECT_GE(Column().manager.currentColor, 1);
    EXPECT_NE(Column().sky->SkyTop, firstSky);
    EXPECT_EQ(Column().manager.currentPoints, taps);
    const std::string display = EndDisplay(app);
    EXPECT_EQ(TextOf(display + "/Card/Value0/Label"), std::to_string(taps));
    EXPECT_EQ(TextOf(display + "/Card/Value1/Label"), "5000") << "a higher best stays";
    EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kBlockBestKey)->amount, 5000);
    EXPECT_EQ(TextOf("Clock/Label"), "00:00") << "the last second";

    app.UntilReachable("Share", 1);
    app.Tap("Share");
    EXPECT_EQ(NodeNamed("TwitterShare").Need<ShareTwitter>().score, taps);
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 3);
}

/// Seeds whose round ends on the full panel, and on the banner: the draw is one in ten.
TEST(RocketBlocks, AStoneFirstEndsTheRoundAtNothingOnEitherDisplay) {
    // At one in ten, forty draws miss the rarer display with a chance of about 1.5% (0.9 to the
    // 40th), but the same seeds are tried on each run. The loop stops as soon as both displays
    // have been seen.
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 40 && seen.size() < 2; ++seed) {
        Driver app({.ads = false, .seed = seed, .scene = "GameRocketBlocks"});
        app.Tap(Bottom(false));
        const std::string display = EndDisplay(app);
        seen.insert(display);
        EXPECT_EQ(TextOf(display + "/Card/Value0/Label"), "0");
        // A stone does not start the clock, so the full 61 seconds remain.
        EXPECT_EQ(Column().manager.currentTime, 61);
        app.Tap("BackToHub");
        app.UntilScene("SmallGamesScene", 3);
    }
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
} // namespace chirpo::Rocket
