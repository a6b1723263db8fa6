/*
 * Drives the runner's developer scenes with keys and taps and checks what they leave behind:
 * pictures on disk, the stored picture number, the active scene and the text of the labels. Most
 * expectations are sums of waiting time, so the lengths of the waits belong to the checks and
 * cannot be changed alone. Pictures reads the picture folder afresh at each call, while Loads
 * gathers scene names from the moment it is built. The last test needs no scene and feeds vectors
 * straight to the angle function.
 */
#include "app/app.h"
#include "engine/base/assets.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "learning/letter_runner/dev_aids.h"
#include "platform/files.h"
#include "tests/support/letter_runner.h"

#include <filesystem>
#include <fmt/format.h>

namespace chirpo::Runner {
namespace {

namespace fs = std::filesystem;

/// The developer's scenes come with the runner, which waits for the English hub.
DriverDef DeskDef(const std::string& scene = "RunnerDesk") { return {.ads = false, .scene = scene}; }

// A missing folder gives an empty list. Directory order is unspecified, so the names are sorted
// before they are compared; the order is by text, which would put Screenshot10 before Screenshot2.
// Folders are listed as well as files.
std::vector<std::string> Pictures() {
    std::vector<std::string> names;
    const fs::path folder = Files::PathOf(takeScreenShot::kFolder);
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

/// Counts the scenes loaded from now on, by name.
struct Loads {
    Loads() {
        // The handler writes through this, so a Loads has to stay where it was built and must not
        // be copied or moved.
        Scenes::Loaded.Add(&owner, [this](const std::string& name) { names.push_back(name); });
    }
    Object owner;
    std::vector<std::string> names;
};

TEST(LetterRunnerDesk, TheDeveloperScenesAreBenchesThatNoChildsButtonOpens) {
    ASSERT_TRUE(RunnerIsThere());
    const std::vector<std::string> benches = Benches();
    for (const char* scene : {"RunnerDesk", "RunnerSplash", "RunnerLoading"}) {
        // A scene counts as present when the engine knows it or when the catalogue defines it.
        EXPECT_TRUE(Scenes::Exists(scene) ||
                    std::ranges::any_of(Catalogue(), [&](const SceneDef& each) { return each.name == scene; }))
            << scene;
        EXPECT_NE(std::ranges::find(benches, scene), benches.end()) << scene << " is a developer's scene";
    }
}

TEST(LetterRunnerDesk, SCapturesAPictureEverySecondIntoTheDataFolderCountedByTheNumberKeyAndGMakesThemPhoneSized) {
    ASSERT_TRUE(RunnerIsThere());
    Driver app(DeskDef());
    const takeScreenShot& pictures = *Find<takeScreenShot>();
    std::vector<std::string> written;
    Find<takeScreenShot>()->Captured.Add(&NodeNamed("Aids"),
                                         [&written](const std::string& path) { written.push_back(path); });
    app.PressKey(Key::S);
    EXPECT_TRUE(pictures.IsCapturing());
    app.Wait(2.1f);
    // A second S starts no second capture step.
    app.PressKey(Key::S);
    // Together the waits make 3.1 seconds, enough for three pictures. A second capture step begun
    // by the second S would have left more.
    app.Wait(1);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"Screenshot1.png", "Screenshot2.png", "Screenshot3.png"}));
    EXPECT_EQ(Prefs::GetInt("number"), 3);
    // The size is asserted before back() is used, which is undefined on an empty vector.
    ASSERT_EQ(written.size(), 3u);
    for (const std::string& path : written)
        EXPECT_TRUE(path.starts_with(Files::DataFolder())) << path << " lies outside the data folder";
    // The picture is decoded rather than merely found, so a file that is empty or cut short does
    // not pass; the assertion after it guards the reads through the optional.
    std::optional<Bitmap> shot = Bitmap::Decode(ReadFile(written.back()).value_or(""));
    ASSERT_TRUE(shot);
    EXPECT_EQ(glm::ivec2(shot->width, shot->height), glm::ivec2(720, 1280));
    EXPECT_EQ(NodeNamed("Saved").Get<Label>()->Text, "Saved Screenshot3.png");

    app.PressKey(Key::G);
    // Capturing still runs, so this second brings the fourth picture, the first one at the new
    // size.
    app.Wait(1);
    shot = Bitmap::Decode(ReadFile(written.back()).value_or(""));
    ASSERT_TRUE(shot);
    EXPECT_EQ(glm::ivec2(shot->width, shot->height), glm::ivec2(640, 1136));

    // The count goes on in a later run, so the pictures of this one are kept.
    app.Relaunch();
    app.Load("RunnerDesk");
    app.PressKey(Key::S);
    app.Wait(1.05f);
    // Four pictures came before the relaunch and one after it. A count that began again would
    // stand at 1 and overwrite the first picture.
    EXPECT_EQ(Prefs::GetInt("number"), 5);
    EXPECT_EQ(Pictures().size(), 5u);
}

TEST(LetterRunnerDesk, APictureThatCannotBeKeptSaysSoAndTheNextOneTakesTheNextNumber) {
    ASSERT_TRUE(RunnerIsThere());
    Driver app(DeskDef());
    // A folder where the first picture should be.
    ASSERT_TRUE(fs::create_directories(takeScreenShot::PathOf(1) + "/in the way"));
    // The folder under the picture's name holds another folder, so a plain remove could not clear
    // it out of the way and the save has to fail.
    app.PressKey(Key::S);
    app.Wait(1.05f);
    EXPECT_EQ(NodeNamed("Saved").Get<Label>()->Text, "Could not save Screenshot1.png");
    // The number is used up even though nothing was saved, which is why the next picture is the
    // second.
    EXPECT_EQ(Prefs::GetInt("number"), 1);
    // The blocking folder goes now, since Pictures would list it under the name Screenshot1.png.
    fs::remove_all(takeScreenShot::PathOf(1));
    app.Wait(1);
    EXPECT_EQ(NodeNamed("Saved").Get<Label>()->Text, "Saved Screenshot2.png");
    EXPECT_EQ(Pictures(), std::vector<std::string>{"Screenshot2.png"});
}

TEST(LetterRunnerDesk, RReloadsTheSceneOnceHoweverLongItIsHeldAndTheCartDrivesByTheArrows) {
    ASSERT_TRUE(RunnerIsThere());
    Driver app(DeskDef());
    Node* cart = &NodeNamed("Cart");
    const Vec3 start = cart->Position();
    app.PressKey(Key::Up, 1);
    EXPECT_NEAR(Length(cart->Position() - start), 4, 0.2f) << "four units a second along its forward";
    // 0.75 seconds at 120 degrees a second makes 90 degrees, which turns the cart's forward from z
    // to x.
    app.PressKey(Key::Right, 0.75f);
    EXPECT_NEAR(cart->Euler().y, 90, 3) << "a right turn of 120 degrees a second";
    const Vec3 driven = cart->Position();
    // Half a second at four units a second is 2 units along x; 1.5 leaves room for the turn being
    // a few degrees out.
    app.PressKey(Key::Up, 0.5f);
    EXPECT_GT(cart->Position().x, driven.x + 1.5f) << "on along its new forward";

    Loads loads;
    // The key stays down for a whole second, many frames long, yet one load is expected: the press
    // counts, not the holding.
    app.PressKey(Key::R, 1);
    app.Step(2);
    EXPECT_EQ(loads.names, std::vector<std::string>{"RunnerDesk"});
    // The reload replaced the scene's nodes, so the cart has to be looked up again; the old
    // pointer no longer leads to a live node.
    cart = &NodeNamed("Cart");
    EXPECT_NEAR(Length(cart->Position() - start), 0, 1e-3f) << "the scene as it began";
    app.PressKey(Key::R);
    app.Step(2);
    EXPECT_EQ(loads.names.size(), 2u) << "another press, another start";
}

TEST(LetterRunnerDesk, TheSplashLeavesOnceAfterASecondOrAtATouchAndTheBackKeyLeavesTheDesk) {
    ASSERT_TRUE(RunnerIsThere());
    Driver app(DeskDef("RunnerSplash"));
    {
        Loads loads;
        app.Wait(0.9f);
        EXPECT_EQ(Scenes::ActiveName(), "RunnerSplash");
        // 0.9 and 0.2 make 1.1 seconds, just past the splash's one second.
        app.Wait(0.2f);
        EXPECT_EQ(Scenes::ActiveName(), "RunnerDesk");
        app.Wait(2);
        EXPECT_EQ(loads.names, std::vector<std::string>{"RunnerDesk"});
    }
    {
        // A touch just before the second is up: one load, not two.
        app.Load("RunnerSplash");
        // Built after the Load above, so that the splash's own loading is not in the list.
        Loads loads;
        app.Wait(0.9f);
        app.Tap(Vec2(360, 640));
        app.Wait(2);
        EXPECT_EQ(loads.names, std::vector<std::string>{"RunnerDesk"});
    }
    app.Tap("OpenSplash");
    app.Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "RunnerSplash");
    app.PressKey(Key::Back);
    app.Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "StudyEnglishMain") << "out of the developer's scenes";
    // Two seconds is longer than the splash's timer, so a timer that outlived its scene would have
    // opened the desk by now.
    app.Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "StudyEnglishMain") << "and the splash's timer went with it";
}

TEST(LetterRunnerDesk, TheLoadingScreenTurnsItsWheelAndLeavesForTheSplashAfterTwoSeconds) {
    ASSERT_TRUE(RunnerIsThere());
    Driver app(DeskDef());
    app.Tap("OpenLoading");
    app.Step(2);
    ASSERT_EQ(Scenes::ActiveName(), "RunnerLoading");
    const Node& wheel = NodeNamed("Wheel");
    const float turned = wheel.LocalEuler().z;
    app.Wait(0.5f);
    EXPECT_GT(std::abs(wheel.LocalEuler().z - turned), 60);
    // A copy of the text, since the label itself changes before the comparison.
    const std::string text = NodeNamed("LoadingText").Get<Label>()->Text;
    app.Wait(0.4f);
    EXPECT_NE(NodeNamed("LoadingText").Get<Label>()->Text, text) << "its dots move";
    // This brings the waits to 2.1 seconds, just past the two that the screen stays.
    app.Wait(1.2f);
    EXPECT_EQ(Scenes::ActiveName(), "RunnerSplash");
    app.Wait(1.1f);
    EXPECT_EQ(Scenes::ActiveName(), "RunnerDesk");
}

TEST(LetterRunnerDesk, TheFilmRecordsTwentyFivePicturesASecondAndStopsItself) {
    ASSERT_TRUE(RunnerIsThere());
    Driver app(DeskDef());
    captureScreenShots& film = *NodeNamed("Recorder").Get<captureScreenShots>();
    EXPECT_TRUE(fs::is_directory(Files::PathOf(captureScreenShots::kFolder))) << "made as the desk starts";
    // Set before recording starts, so that the film ends after one second, which at 25 pictures a
    // second is 25.
    film.longest = 1;
    app.Tap("Record");
    EXPECT_TRUE(film.IsEnabled());
    app.Wait(0.5f);
    // Half a second is worth 12.5 pictures, hence 13 give or take one.
    EXPECT_NEAR(film.frameCount, 13, 1);
    app.Wait(1);
    EXPECT_FALSE(film.IsEnabled());
    EXPECT_EQ(film.frameCount, 25);
    const std::vector<std::string> names = Pictures();
    // The film's frames lie in the same folder as the single captures, so they are told apart by
    // the start of their names.
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("Frame"); }), 25);
    EXPECT_TRUE(fs::exists(captureScreenShots::FramePath(25)));
    EXPECT_EQ(NodeNamed("Saved").Get<Label>()->Text, "Filmed 25 pictures");
}

TEST(LetterRunnerDesk, TheLabelsShowTheFrameRateTheAngleToTheBarrelAndWhatTheRaySees) {
    ASSERT_TRUE(RunnerIsThere());
    Driver app(DeskDef());
    const Driver::Benchmark cost = app.Bench(40);
    app.Wait(0.6f);
    const Fps& fps = *Find<Fps>();
    const double frame = cost.stepMs.p50 + cost.drawMs.p50;
    // The rate shown may be out by a factor of two either way: a measured frame of 10 ms means 100
    // a second, and anything between 50 and 200 passes.
    EXPECT_GT(fps.shown, 1000 / frame / 2);
    EXPECT_LT(fps.shown, 1000 / frame * 2);
    EXPECT_TRUE(NodeNamed("FrameRate/Label").Get<Label>()->Text.ends_with(" ms"));

    // The angle from the cart's forward to the barrel, on its label and along its line.
    const AngleTest& angle = *Find<AngleTest>();
    Node& cart = NodeNamed("Cart");
    const Vec3 way = NodeNamed("Barrel").Position() - cart.Position();
    // With x before z, atan2 measures from straight ahead along z and grows towards x, so a barrel
    // at (1, 0, 1) from the cart stands at 45 degrees.
    EXPECT_NEAR(angle.signedAngle, Degrees(std::atan2(way.x, way.z)), 0.5f);
    EXPECT_EQ(NodeNamed("Angle/Label").Get<Label>()->Text, fmt::format("{:+.0f}°", angle.signedAngle));
    ASSERT_EQ(angle.line->Points.size(), 2u);
    EXPECT_NEAR(Length(angle.line->Points[1] - NodeNamed("Barrel").Position()), 0, 1e-3f);

    // Its turning stopped, the turret's ray is aimed at the barrel, and then at the open road.
    Node& turret = *NodeNamed("Eye").Parent();
    // A tween still running would turn the turret away again before the ray is looked at.
    Tween::KillAll(turret);
    const Vec3 toBarrel = NodeNamed("Barrel").Position() - turret.Position();
    turret.SetEuler({0, Degrees(std::atan2(toBarrel.x, toBarrel.z)), 0});
    app.Step(2);
    const TestForRayDraw& ray = *Find<TestForRayDraw>();
    ASSERT_TRUE(ray.hit);
    EXPECT_EQ(ray.hit->Name, "Barrel");
    EXPECT_EQ(NodeNamed("RaySees/Label").Get<Label>()->Text, "Barrel");
    EXPECT_EQ(ray.ray->Look.tint, ray.hitColour);
    // The ray ends where it meets the barrel's near side, short of its centre.
    EXPECT_LT(Length(ray.ray->Points[1] - ray.ray->Points[0]), Length(toBarrel));
    turret.SetEuler({0, 180, 0});
    app.Step(2);
    EXPECT_FALSE(ray.hit);
    EXPECT_EQ(NodeNamed("RaySees/Label").Get<Label>()->Text, "nothing");
    EXPECT_EQ(ray.ray->Look.tint, ray.missColour);
    EXPECT_NEAR(Length(ray.ray->Points[1] - ray.ray->Points[0]), ray.length, 1e-3f);
}

TEST(LetterRunnerDesk, AnglesAreSignedOnTheGroundAndWholeInSpace) {
    const struct {
        Vec3 forward, towards;
        float whole, onTheGround;
    } kCases[] = {
        {{0, 0, 1}, {1, 0, 1}, 45, 45},  {{0, 0, 1}, {-1, 0, 1}, 45, -45}, {{0, 0, 1}, {0, 0, -1}, 180, 180},
        {{1, 0, 0}, {0, 0, 1}, 90, -90}, {{0, 0, 1}, {0, 1, 0}, 90, 0},    {{0, 0, 1}, {0, 0, 0}, 0, 0},
        {{0, 0, 1}, {0, 1, 1}, 45, 0},
    };
    for (const auto& c : kCases) {
        // The whole angle has no sign and runs from 0 to 180. The ground angle drops the height
        // first and is positive to the right: from z towards (1, 0, 1) it is 45, towards (-1, 0,
        // 1) it is -45. Straight up leaves nothing on the ground and gives 0, as does a vector of
        // no length.
        const auto [whole, onTheGround] = AngleTest::Angles(c.forward, c.towards);
        EXPECT_NEAR(whole, c.whole, 1e-3f) << c.towards.x << " " << c.towards.y << " " << c.towards.z;
        EXPECT_NEAR(onTheGround, c.onTheGround, 1e-3f) << c.towards.x << " " << c.towards.y << " " << c.towards.z;
    }
}

} // namespace
} // namespace chirpo::Runner
