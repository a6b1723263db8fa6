/*
 * Checks the lists of promoted apps, from the served descriptor through the cached files and
 * pictures to the rows, the pop-up window and the store links. The page of more apps and the
 * cross-promotion window fetch separate descriptors and keep separate caches, so many of the
 * expected counts are doubled. The first tests run on the app's usual set-up, while those of the
 * PromotedAppsServer fixture publish descriptors on a local server, launch the app and look at
 * what it kept. State lasts from one launch to the next, which makes the order of the launches and
 * the minutes between them matter.
 */
#include "ads/cross_promo_controller.h"
#include "ads/more_apps.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/jobs.h"
#include "platform/files.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/loopback.h"

#include <fmt/format.h>

#include <filesystem>

namespace chirpo {
namespace {

// In minutes, the unit that Launch and Relaunch take: 1440.
constexpr double kDay = 24 * 60;
using Names = std::vector<std::string>;

void WirePromotions(Node& scene) { AddMoreAppsPage(AddCanvas(scene), {100, 600}); }

/// Waits until nothing has been fetched for a while.
void Settle(Driver& app) {
    // Counts the polls in a row that find no wait pending, and starts again from 0 at any that
    // does. More than 120 are needed, so the short gap between two fetches is not taken for the
    // end.
    int quiet = 0;
    ASSERT_TRUE(app.Until([&] { return (quiet = Jobs::RealTimeWait::Any() ? 0 : quiet + 1) > 120; }, 60));
}

// The names are kept in the order in which the rows are found, so comparing them with a list
// checks the order too.
Names Rows() {
    Names names;
    for (const ItemView* row : Scenes::Root().AllInChildren<ItemView>(true)) names.push_back(row->appName->Text);
    return names;
}

std::string Game(const std::string& name, const std::string& icon, const std::string& pkg = "com.example.app") {
    return fmt::format(R"({{"name": "{}", "icon": "{}", "pkg": "{}"}})", name, icon, pkg);
}

// Descriptor(2, {}) gives a version of 2 with an empty array of games, which is a valid list.
std::string Descriptor(int version, const Names& games) {
    return fmt::format(R"({{"Version": {}, "games": [{}]}})", version, fmt::join(games, ","));
}

bool HasIcon(const std::string& name) { return Files::Exists(Utils::IconPath(name)); }

// The files of the settings store, such as prefs.db and prefs.db-wal, are left out, so that a test
// can name exactly what the promotions have written.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(Files::PathOf(folder)))
        if (const std::string name = file.path().filename(); !name.starts_with("prefs.db")) files.insert(name);
    return files;
}

// Serves the pictures "a", "b", "c" and "two words?#", and launches one app against them as often
// as a test asks. An entry with any other icon has no picture unless the test serves it.
class PromotedAppsServer : public testing::Test {
protected:
    PromotedAppsServer() {
        for (const std::string icon : {"a", "b", "c", "two words?#"})
            server.Serve("/image/" + icon, {Bitmap(8, 8, kCoral).EncodePng()});
    }

    void Publish(const std::string& descriptor) {
        server.Serve("/more", {descriptor});
        server.Serve("/promo", {descriptor});
    }

    /// The first time, or so many minutes after the last.
    void Launch(double minutesLater = 0) {
        const std::string settings =
            server.Settings({{"more_apps", "/more"}, {"cross_promotion", "/promo"}, {"pictures", "/"}});
        // The first launch creates the app with the server's addresses. Later ones restart the
        // same app, so its caches and settings are still there.
        if (app) app->Relaunch(minutesLater);
        else app.emplace(DriverDef{.configFile = settings, .wire = WirePromotions});
        // Fetches have ended when Launch returns, so requests can be counted and files read at
        // once.
        Settle(*app);
    }

    // Declared before the app and so destroyed after it, which keeps the server there for as long
    // as the app may fetch.
    Loopback server;
    std::optional<Driver> app;
};

} // namespace

TEST(MoreApps, ThePageListsTheOtherNinePetsAndOpensTheirStorePages) {
    Driver app({.pet = "Cat", .scene = "SmallGamesScene"});
    OpenedLinks links;
    // Read before anything has been fetched. Once the descriptor and its pictures are in, nine
    // rows take the place of these three.
    EXPECT_EQ(Rows().size(), 3u) << "the fixed entries stand in meanwhile";
    Settle(app);
    const Names names = Rows();
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(std::ranges::count(names, "Chirpo Cat"), 0);

    app.Tap("ShowMoreApp");
    app.Wait(0.5f);
    EXPECT_TRUE(IsShown("MoreAppsPage/Card/NativeAdStrip"));
    app.Tap("OpenStore:1");
    EXPECT_EQ(Names(links), Names{"https://store.chirpo.example/com.chirpo.seal"});
    app.Tap("ShowFeaturedApp");
    EXPECT_TRUE(IsReachable("ClickLink"));
    app.Tap("CloseMorePanel");
    app.Tap("HideMoreApp");
    EXPECT_TRUE(IsShown("BottomBanner"));
    EXPECT_TRUE(PlayerPrefsKey::IsMouseOverUI());
}

TEST(MoreApps, TheFullPanelFeaturesThreePetsInTurnAndThenNone) {
    Driver app({.wire = [](Node& scene) {
        AddMoreAppsPage(AddCanvas(scene), {100, 600});
        scene.GetInChildren<MoreAppFullScene>()->IsShowInStart = true;
    }});
    // Each pass is a run of its own: three feature a pet and the fourth has none left. In that one
    // ClickLink is called directly and must open nothing.
    for (const std::string pet : {"cat", "lion", "seal", ""}) {
        OpenedLinks links;
        if (pet.empty()) Find<MoreAppFullScene>()->ClickLink();
        else app.Tap("ClickLink");
        EXPECT_EQ(Names(links), pet.empty() ? Names{} : Names{StoreLink("com.chirpo." + pet)});
        app.Tap("CloseMorePanel");
        // Loading the scene again within the same run must not bring the panel back.
        app.Load("Test");
        EXPECT_FALSE(IsShown("MorePanel")) << "once in a run";
        app.Relaunch();
    }
    // The fourth run does not move the index past the three pets.
    EXPECT_EQ(Prefs::GetInt("MoreAppFullIndex1"), 3);
}

TEST(CrossPromotion, ItPromotesOnePetAfterAnotherAndThenRestsForTwelveHours) {
    Driver app({.scene = "GameScene"});
    OpenedLinks links;
    // The window can be accepted by either button. The second round must feature the next pet,
    // which the order of the links below confirms.
    for (const std::string button : {"OkBtn", "PlayBtn"}) {
        app.UntilReachable("PromoButton", 2);
        app.Tap("PromoButton");
        EXPECT_TRUE(CrossPromoController::IsWindowShow());
        app.Wait(0.5f);
        app.Tap(button);
        app.Tap("HidePromoWindow");
        EXPECT_TRUE(IsShown("TopBanner"));
    }
    EXPECT_EQ(Names(links), (Names{StoreLink("com.chirpo.cat"), StoreLink("com.chirpo.lion")}));

    // The waits add up: 719 minutes after the showing it is still resting, and one more makes the
    // full 720.
    for (const auto& [minutes, ready] : {std::pair{12 * 60 - 1, false}, {1, true}}) {
        app.Relaunch(minutes);
        Settle(app);
        EXPECT_EQ(CrossPromoController::CrossPromoLoaded(), ready);
    }
    // A word, a number too large for 64 bits and the lowest 64-bit value, from which a plain
    // subtraction would overflow, must not block the promotion for good.
    for (const char* stamp : {"yesterday", "99999999999999999999999", "-9223372036854775808", ""}) {
        Prefs::SetString("AdsLastShowed", stamp);
        EXPECT_TRUE(CrossPromoController::CanShowAds(12)) << stamp;
    }
}

TEST(CrossPromotion, TheHubOpensWithItInARunThatHasShownNoInterstitial) {
    for (const bool ads : {true, false}) {
        Driver app({.ads = ads});
        Settle(app);
        // Going straight to the hub skips the loading screen and with it the interstitial, so the
        // pop-up may open.
        app.Load("GameScene");
        app.Wait(0.5f);
        ASSERT_EQ(IsShown("PromoWindow"), ads);
        if (!ads) continue;
        EXPECT_FALSE(IsShown("TopBanner"));
        app.Tap("HidePromoWindow");
        EXPECT_TRUE(IsShown("TopBanner"));
        app.Load("GameScene");
        EXPECT_FALSE(IsShown("PromoWindow")) << "not twice in twelve hours";
    }
}

TEST_F(PromotedAppsServer, OnlyANewerDescriptorOnALaterDayReplacesTheCache) {
    Publish(Descriptor(2, {Game("A", "a"), Game("B", "b"), Game("C", "c")}));
    Launch();
    EXPECT_EQ(Rows(), (Names{"A", "B", "C"}));
    // The server sent a PNG and the name still ends in .png, but the bytes begin with the JPEG
    // start marker: pictures are encoded anew before they are stored.
    EXPECT_TRUE(ReadFile(Utils::IconPath("a.png"))->starts_with("\xFF\xD8")) << "cached as JPEG";

    Publish(Descriptor(2, {Game("Other", "a")}));
    Launch(60);
    EXPECT_EQ(server.Count("/more") + server.Count("/promo"), 2) << "not again on the same day";
    // A day later both descriptors are fetched again, which makes four requests. Their version is
    // still 2, so "Other" must not replace the cached list.
    Launch(kDay);
    EXPECT_EQ(server.Count("/more") + server.Count("/promo"), 4);
    EXPECT_EQ(Rows(), (Names{"A", "B", "C"}));

    // The server has no picture "d", so that entry is left out although the descriptor is newer.
    // The icons of the old list go with it.
    Publish(Descriptor(3, {Game("New B", "b"), Game("No picture", "d")}));
    Launch(kDay);
    EXPECT_EQ(Rows(), Names{"New B"});
    EXPECT_FALSE(HasIcon("c.png"));
    EXPECT_FALSE(HasIcon("a"));
    EXPECT_FALSE(CrossPromoController::CrossPromoLoaded()) << "a run selects one time fewer than there are apps";
    // The pop-up's own copy of the new icon is there after one more launch.
    Launch(1);
    EXPECT_TRUE(HasIcon("b"));
}

TEST_F(PromotedAppsServer, HostileEntriesAreLeftOutAndTouchNoOtherFile) {
    Names games;
    // These names would lead out of the icon folder, match another file of the app or cut a path
    // short. Their pictures are served all the same, so it is the name that must get them left
    // out, not a failed download.
    for (const char* icon : {"../escape", "/tmp/escape", "prefs.db", "prefs.db-wal", "adsMore.json", "Videos", "..", "",
                             "a\\\\b", "prefs.db\\u0000.png"}) {
        games.push_back(Game("Bad", icon));
        server.Serve(std::string("/image/") + icon, {Bitmap(8, 8).EncodePng()});
    }
    // Characters such as "&", "/" and a space would change the meaning of a link that the package
    // name is put into.
    for (const char* pkg : {"a&b=c", "../x", "a b", "..", ""}) games.push_back(Game("Bad", "a", pkg));
    // These three have acceptable names and fail by their content: 3000 pixels wide, more than 5
    // MiB long, and no picture at all.
    server.Serve("/image/wide", {Bitmap(3000, 1).EncodePng()});
    server.Serve("/image/heavy", {Bitmap(8, 8).EncodePng() + std::string(5 << 20, ' ')});
    server.Serve("/image/text", {"<html>"});
    games.push_back(Game("[FF0000]Good", "two words?#"));
    for (const char* icon : {"wide", "heavy", "text"}) games.push_back(Game("Bad", icon));
    Publish(Descriptor(1, games));
    Launch();

    EXPECT_EQ(Rows(), Names{"[FF0000]Good"});
    // The name has to be percent-encoded in the request, or the "?" would begin a query and the
    // "#" a fragment. The page and the pop-up fetch it once each.
    EXPECT_EQ(server.Count("/image/two%20words%3F%23"), 2);
    EXPECT_EQ(server.Requests().size(), 7u) << "two descriptors, the good picture twice, and three refused ones";
    EXPECT_EQ(FilesIn(""), (std::set<std::string>{"adsFull.json", "adsMore.json", "Icons"}));
    EXPECT_EQ(FilesIn("Icons"), (std::set<std::string>{"two words?#", "two words?#.png"}));

    // The value lies in the settings store, whose file name was among the icons above. Cleaning up
    // after the old list must not follow such a name.
    Prefs::SetInt("Kept", 7);
    Publish(Descriptor(2, {}));
    Launch(kDay);
    Launch(kDay);
    EXPECT_EQ(Prefs::GetInt("Kept"), 7) << "dropping the old entries deleted no save";
}

TEST_F(PromotedAppsServer, AnIconNamedLikeAPhotoNeitherOverwritesNorDeletesIt) {
    server.Serve("/image/Photo", {Bitmap(8, 8, kCoral).EncodePng()});
    server.Serve("/image/Photo.png", {Bitmap(8, 8, kCoral).EncodePng()});
    // Version 0 lets the list published below count as newer.
    Publish(Descriptor(0, {}));
    Launch();
    // The photos are small and white and the served icons larger and coral, so an overwritten
    // photo would no longer equal these bytes.
    const std::string photo = Files::PathOf("Photo.png"), picture = Bitmap(4, 4, kWhite).EncodePng();
    ASSERT_TRUE(Files::Write(photo, picture));
    ASSERT_TRUE(Files::Write(Files::PathOf("Photo"), picture));
    // The page's icon "Photo" is kept as "Photo.png", the pop-up's "Photo.png" as it stands.
    Publish(Descriptor(1, {Game("A", "a"), Game("Photo", "Photo"), Game("Photo", "Photo.png")}));
    Launch(kDay);
    EXPECT_EQ(Rows(), (Names{"A", "Photo", "Photo"}));
    // A newer list drops the last, fetches the others' pictures again and drops all of the pop-up's old ones.
    Publish(Descriptor(2, {Game("A", "a"), Game("Photo", "Photo")}));
    Launch(kDay);
    Launch(kDay);
    EXPECT_TRUE(HasIcon("Photo.png"));
    EXPECT_EQ(ReadFile(photo), picture);
    EXPECT_EQ(ReadFile(Files::PathOf("Photo")), picture);
}

TEST_F(PromotedAppsServer, ABadDescriptorLeavesTheFixedEntries) {
    const std::string good = Descriptor(1, {Game("A", "a"), Game("B", "b")});
    // Well-formed by itself; the last case adds 128 KiB of spaces to it, so that nothing but its
    // length can be the reason for refusing it. Among the others are 20,000 nested brackets, which
    // would exhaust a parser that recurses without a limit, and a version too large for 32 bits.
    for (const std::string& text :
         Names{"", "[]", R"({"Version": "1", "games": []})", R"({"Version": 1, "games": {}})",
               R"({"Version": 1, "games": [7]})", std::string(20000, '['), R"({"Version": 99999999999, "games": []})",
               good + std::string(1 << 17, ' ')}) {
        Publish(text);
        Launch();
        EXPECT_EQ(Rows().size(), 3u) << text.substr(0, 40);
        EXPECT_FALSE(HasIcon("adsMore.json") || HasIcon("adsFull.json") || CrossPromoController::CrossPromoLoaded());
    }
}

TEST_F(PromotedAppsServer, DamagedCachesAreFetchedAgain) {
    Publish(Descriptor(1, {Game("A", "a"), Game("B", "b")}));
    Launch();
    // The first round spoils the icon kept for the pop-up and the one kept for the page, the
    // second both stored descriptors.
    for (const Names& damaged : {Names{Utils::IconPath("a"), Utils::IconPath("a.png")},
                                 Names{Files::PathOf("adsMore.json"), Files::PathOf("adsFull.json")}}) {
        for (const std::string& file : damaged) ASSERT_TRUE(Files::Write(file, "{junk"));
        // One minute later is normally too soon to fetch again, so a damaged cache has to override
        // that rule.
        Launch(1);
        EXPECT_EQ(Rows(), (Names{"A", "B"}));
        EXPECT_TRUE(CrossPromoController::CrossPromoLoaded());
        for (const std::string& file : damaged) EXPECT_NE(ReadFile(file), "{junk");
    }
}

} // namespace chirpo
