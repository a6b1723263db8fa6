/*
 * Plays the snack run's rules through the mini game's own entry points and reads the results back
 * from Prefs, the wallet and a local server. Progress, coins and gift times live in shared state
 * and not in objects the tests own, so a test that needs them starts a Driver first and then sets
 * its starting values. Where a scene has to pick up such values, they are written to Prefs before
 * app.Load. Parsing and formatting helpers are called directly, without a scene.
 */
#include "engine/base/assets.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/leaderboards.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/wallet.h"
#include "platform/files.h"
#include "tests/support/loopback.h"
#include "tests/support/play.h"

#include <filesystem>
#include <fstream>

namespace chirpo::Snackrun {
namespace {

namespace fs = std::filesystem;

/// The game's own settings, with the counters of a fresh run.
void FreshRun() {
    // Comes first because the tests read the loaded settings, and one of them switches a setting
    // off in place.
    Initialization::Load();
    Tools::BeginRun(false);
    // These two outlive a single test, so a challenge chosen earlier could still count here. The
    // number -1 is also what IndexOf gives for no match, so it points at no entry.
    Tools::challengeMode = false;
    Tools::challengeNumber = -1;
}

// A challenge is chosen by its position in the settings list. Looking the position up by name
// keeps the tests right when the list is reordered.
int IndexOf(const std::string& challenge) {
    const auto& list = Initialization::data->challenges;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == challenge) return static_cast<int>(i);
    return -1;
}

} // namespace

TEST(SnackRunRules, TheSettingsNameEveryAchievementAndChallengeOnce) {
    Driver app;
    FreshRun();
    const Data& data = Initialization::data;
    EXPECT_EQ(data.achievements.size(), 21u);
    EXPECT_EQ(data.challenges.size(), 18u);
    // One set serves both lists, so an achievement and a challenge may not share a name either.
    // Both kinds store their progress in Prefs under the bare name, and a shared name would mix
    // the two.
    std::set<std::string> names;
    for (const Achievement& entry : data.achievements) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (const Challenge& entry : data.challenges) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_FALSE(data.active.leaderboard) << "the board stays off until a parent switches it on";
    // Every badge is a picture of our own, and each achievement has its own.
    std::set<std::string> pictures;
    // The settings give picture names without an extension, so it is added before the lookup.
    const auto baked = [](const std::string& picture) { return Assets::Exists(picture + ".png"); };
    for (const Achievement& entry : data.achievements) {
        EXPECT_TRUE(baked(entry.active) && baked(entry.completed)) << entry.name;
        EXPECT_TRUE(pictures.insert(entry.completed).second) << entry.name;
    }
    for (const Challenge& entry : data.challenges) EXPECT_TRUE(baked(entry.image)) << entry.name;
    for (const std::string& stars : data.sprites.achievementStars) EXPECT_TRUE(baked(stars)) << stars;
    EXPECT_THROW(Data::Parse("{\"achievements\": 3}"), std::exception);
}

TEST(SnackRunRules, AchievementsCountToTheirTargetOnceAndOnlyWhileSwitchedOn) {
    Driver app;
    FreshRun();
    std::vector<int> reached;
    Tools::AchievementReached.Add(&Scenes::Root(), [&](int index) { reached.push_back(index); });

    // The first call brings the count to 1 and reports it; the second changes nothing and reports
    // nothing.
    Tools::AchievementIncrease("Gift Time!");
    Tools::AchievementIncrease("Gift Time!");
    EXPECT_EQ(Prefs::GetInt("Gift Time!"), 1) << "a reached achievement stops counting";
    EXPECT_EQ(reached.size(), 1u);

    // The wallet counts by the amount: past the target without landing on it completes it silently.
    Tools::AchievementIncrease("My First Earnings!", 60);
    EXPECT_EQ(Prefs::GetInt("My First Earnings!"), 60);
    EXPECT_EQ(reached.size(), 1u);

    // Without saveScore the progress is the best single run.
    for (int i = 0; i < 7; ++i) Tools::AchievementIncrease("First Ride!");
    // The new run counts from zero again and reaches 4, which is below the stored 7, so 7 stays.
    // Adding the runs together would give 11.
    Tools::BeginRun(false);
    for (int i = 0; i < 4; ++i) Tools::AchievementIncrease("First Ride!");
    EXPECT_EQ(Prefs::GetInt("First Ride!"), 7);

    Initialization::data->active.achievements = false;
    Tools::AchievementIncrease("My First Boost!");
    // Has is asked instead of GetInt, so that even a stored zero would be noticed.
    EXPECT_FALSE(Prefs::Has("My First Boost!"));
}

TEST(SnackRunRules, OnlyTheChosenChallengeCountsAndItCompletesOnce) {
    Driver app;
    FreshRun();
    int completions = 0;
    Tools::ChallengeReached.Add(&Scenes::Root(), [&](int) { ++completions; });
    Tools::ChallengeIncrease("Late To Work!");
    EXPECT_EQ(*Tools::challengeScore, 0) << "outside challenge mode nothing counts";

    Tools::challengeMode = true;
    // Both the mode and the number are needed: an event counts only if its name belongs to the
    // entry at this index.
    Tools::challengeNumber = IndexOf("Late To Work!");
    Tools::ChallengeIncrease("Clean Your Way!");
    EXPECT_EQ(*Tools::challengeScore, 0) << "another challenge's event";
    for (int i = 0; i < 4; ++i) Tools::ChallengeIncrease("Late To Work!");
    EXPECT_EQ(*Tools::challengeScore, 4) << "the count goes on past the target";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(*Tools::completed);
    // The running score is 4 by now, but the value stored under the name is 1, so the two must not
    // be taken for the same count.
    EXPECT_EQ(Prefs::GetInt("Late To Work!"), 1);
}

TEST(SnackRunRules, LeaderboardRowsThatAreMalformedAreLeftOut) {
    // Of seven lines three are kept: ids 3, 4 and 7. The others are blank, have a letter as id,
    // stop after four fields, or have a dash for a number. A carriage return at the end, an empty
    // name and a last line without a line break are all accepted.
    const std::vector<LeadHighscore> rows = ParseRows("3|40|0|Ana|0|0\r\n"
                                                      "\n"
                                                      "x|40|0|Bad|0|1\n"
                                                      "4|12|0|<b>Ben</b> & co|0|1\n"
                                                      "5|9|0|short\n"
                                                      "6|-|0|Dot|0|2\n"
                                                      "7|7|0||0|3");
    // Stops the test here if rows are missing, since the checks below index up to the third.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].username, "Ana");
    EXPECT_EQ(rows[1].username, "<b>Ben</b> & co") << "a name is shown as it is, as plain text";
    EXPECT_EQ(rows[1].place, 1);
    EXPECT_EQ(rows[2].id, 7);
}

TEST(SnackRunRules, TheBoardIsAskedNothingWhileItIsOffOrTheWriteCodeWouldTravelInTheClear) {
    Loopback server;
    for (const std::string& address : {server.Address("/lb/"), std::string("http://192.0.2.1/lb/")}) {
        const bool local = address.starts_with(server.Address(""));
        for (const bool on : {false, true}) {
            const std::string file = fs::temp_directory_path() / "chirpo-snack-run-off.toml";
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before the Driver reads it. Each of the four cases overwrites the same
            // file.
            std::ofstream(file) << "[services]\nsnack_run_leaderboard = \"" << address
                                << "\"\nsnack_run_public_code = \"pub\"\nsnack_run_private_code = \"priv\"\n"
                                << "snack_run_leaderboard_on = " << (on ? "true" : "false") << "\n";
            // The server outlives all four Drivers and its counts add up, so each case is measured
            // by the difference.
            const size_t before = server.Requests().size();
            const int sentBefore = server.Count("/lb/priv/add/3/9/0/");
            Driver app({.configFile = file, .scene = "Snack Run"});
            // The first update runs with id 0 and must send no score. Only the second, with id 3
            // and score 9, may produce the add/3/9/0 request.
            Prefs::SetInt("PlayerID", 0);
            Prefs::SetInt("Highscore", 9);
            LeaderboardsMenu::UpdateLeaderboards();
            Prefs::SetInt("PlayerID", 3);
            LeaderboardsMenu::UpdateLeaderboards();
            app.Wait(1);
            const int sent = server.Count("/lb/priv/add/3/9/0/") - sentBefore;
            EXPECT_EQ(sent, on && local ? 1 : 0) << address << (on ? " on" : " off");
            EXPECT_EQ(server.Count("/lb/priv/add/0/9/0/"), 0) << "never with id 0";
            if (!on) {
                // Switched off means no request of any kind, not only no score sent.
                EXPECT_EQ(server.Requests().size(), before);
            }
        }
    }
}

TEST(SnackRunRules, TheWalletPaysOnceAddsNothingForNothingAndNeverSpendsItsLastCoin) {
    Driver app({.scene = "Snack Run"});
    Prefs::SetInt("Wallet", 5);
    app.Load("Snack Run");
    Wallet::AddCoins(0, true);
    EXPECT_EQ(*Wallet::coins, 5);
    // The price must be strictly below the balance: 5 from 5 is refused, while 4 from 5 leaves 1.
    Wallet::RemoveCoins(5);
    EXPECT_EQ(Prefs::GetInt("Wallet"), 5) << "a balance equal to the price is not enough";
    Wallet::RemoveCoins(4);
    EXPECT_EQ(Prefs::GetInt("Wallet"), 1);

    Rewards::ShowReward(30);
    for (int tap = 0; tap < 2; ++tap) Find<Rewards>()->GetReward();
    EXPECT_EQ(Prefs::GetInt("Wallet"), 31) << "a double tap pays once";

    // The wallet holds 31 here, so a plain sum would overflow an int. The balance stops at INT_MAX
    // instead.
    Wallet::AddCoins(INT_MAX, false);
    EXPECT_EQ(Prefs::GetInt("Wallet"), INT_MAX);
}

TEST(SnackRunRules, TheDailyGiftReadsOnlyItsOwnDateAndWaitsItsHours) {
    // The last two values, 64 and 4, are the day of the year and the weekday, and the text leaves
    // them out.
    EXPECT_EQ(DailyGift::DateText({2026, 3, 5, 9, 7, 2, 64, 4}), "2026-03-05T09:07:02");
    EXPECT_EQ(DailyGift::ReadDate("2026-03-05T10:00:00").value() - DailyGift::ReadDate("2026-03-04T10:00:00").value(),
              86400);
    for (const char* unreadable : {"", "3/5/2026 10:00:00 AM", "2026-13-05T10:00:00", "2026-03-05T10:00:00Z", "junk"})
        EXPECT_FALSE(DailyGift::ReadDate(unreadable)) << unreadable;

    // The Driver's clock starts at ten on 5 March 2026. The first time is one hour back, too soon
    // for a gift; the second is 25 hours back. Text that cannot be read as a date counts as due,
    // so a damaged entry does not lock the gift away.
    const struct {
        std::string stored;
        bool offered;
    } cases[] = {{"2026-03-05T09:00:00", false}, {"2026-03-04T09:00:00", true}, {"5 March, 9 o'clock", true}};
    for (const auto& [stored, offered] : cases) {
        Driver app({.scene = "Snack Run"});
        Prefs::SetString("DailyGiftPreviousTime", stored);
        Prefs::SetInt("DailyGiftNumber", 2);
        app.Load("Snack Run");
        app.Wait(1);
        EXPECT_EQ(IsReachable("DailyGiftPanel/Card/Reward"), offered) << stored;
        if (!offered) continue;
        app.Tap("DailyGiftPanel/Card/Reward");
        TapWhenReachable(app, "GetReward");
        app.Wait(1);
        // DailyGiftNumber was set to 2, so the amount at index 2 is paid.
        EXPECT_EQ(Prefs::GetInt("Wallet"), Initialization::data->dailyGifts.dailyRewardAmount[2]);
        // The time of the claim replaces the old entry, and the wait begins again from there.
        EXPECT_EQ(Prefs::GetString("DailyGiftPreviousTime"), "2026-03-05T10:00:01");
    }
}

TEST(SnackRunRules, TheTimedGiftCountsDownWhileTheGameIsOpen) {
    EXPECT_EQ(GiftMenu::TimerText(3 * 3600 + 25 * 60 + 7), "03:25:07");
    Driver app({.scene = "Snack Run"});
    // An hour ago is too recent for the daily gift, so its panel is not offered during this test.
    Prefs::SetString("DailyGiftPreviousTime", "2026-03-05T09:00:00");
    Prefs::SetFloat("GiftTimer", 3);
    app.Load("Snack Run");
    app.Wait(1.5f);
    // The stored timer moves in whole seconds: after 1.5 seconds it reads 1, not 1.5.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("GiftTimer"), 1);
    app.Wait(3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("GiftTimer"), 0);
    EXPECT_EQ(Prefs::GetInt("GiftsMark"), 1);
}

TEST(SnackRunRules, QuittingEmptiesTheCacheAndNothingThatItsLinksLeadTo) {
    const fs::path outside = fs::temp_directory_path() / "chirpo-snack-run-outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "mine";
    const fs::path data = fs::temp_directory_path() / "chirpo-snack-run-data";
    fs::path cache;
    {
        // The inner block ends the Driver's life, and that is the quitting under test. The cache
        // path is kept outside it for the checks that follow.
        Driver app({.dataDir = data, .scene = "Snack Run"});
        cache = Files::CacheFolder();
        fs::create_directories(cache / "pictures");
        std::ofstream(cache / "pictures" / "a.png") << "x";
        std::ofstream(cache / "b.tmp") << "x";
        // A clean-up that followed this link would delete keep.txt. Only the link itself may go.
        fs::create_directory_symlink(outside, cache / "link");
    }
    EXPECT_TRUE(fs::exists(cache));
    EXPECT_TRUE(fs::is_empty(cache));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // Both folders have fixed names, so they are removed to let the next run start without
    // leftovers.
    fs::remove_all(outside);
    fs::remove_all(data);
}

TEST(SnackRunRules, RichTextBecomesOurColourMarks) {
    // White is turned into a dark brown instead of being copied, while a hex colour keeps its
    // digits and loses the hash. Text outside the tags, such as the 10, stays as it is.
    EXPECT_EQ(RichText("<color=white>GET</color> <color=#CD853F>5*2 = </color>10"),
              "[6B4423]GET[-] [CD853F]5*2 = [-]10");
}

} // namespace chirpo::Snackrun
