/*
 * Plays the basketball toy by touch through a driver and checks goals, misses, the hoop's moves,
 * the pet's mood and the return to the yard. Each test builds a Court, which opens the toy and
 * writes one letter for each goal or fail event into a shared string. Throw empties that string,
 * swipes and returns the first letter, while later letters stay there for a test to read. A thrown
 * ball has to come back before the next swipe, so tests that go on throwing wait for it in
 * between.
 */
#include "core/pet/player_state_manager.h"
#include "core/view/living_room_camera_controller.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "rooms/basketball/throw_control.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// The court, taken out of the toy box, with what the ball tells of each throw: "G" a clean goal, "g" one that
/// touched the ring, "F" a miss.
struct Court {
    Driver app{{.ads = false, .scene = "GameScene"}};
    ThrowControl* ball = nullptr;
    std::string heard;
    Quat facing;

    // Ends with a second's wait because a ball swiped too soon after it comes out is not thrown,
    // as a later test checks.
    Court() {
        app.UntilReachable("ToyBox", 5);
        app.Tap("ToyBox");
        app.UntilReachable("OpenBasketball", 2);
        app.Tap("OpenBasketball");
        app.Wait(1);
        ball = Find<ThrowControl>();
        BallControl::OnGoal.Add(ball, [this](bool clear) { heard += clear ? "G" : "g"; });
        BallControl::OnFail.Add(ball, [this] { heard += "F"; });
        // Taken before the first throw, since a goal moves and turns the hoop.
        facing = BallControl::BaketballHoop->Rotation();
    }

    Vec2 BallOnScreen() const { return Vec2(Camera::Main()->ToScreen(ball->Self().Position())); }

    /// Swipes up from the ball by that many pixels, and waits for the first news of the throw.
    std::string Throw(Vec2 stroke, float seconds = 0.25f) {
        // Letters left from the last throw would end the wait below at once.
        heard.clear();
        const Vec2 from = BallOnScreen();
        app.Drag(from, from + stroke, seconds);
        // Five seconds without news give an empty string, which matches neither a goal nor a miss.
        if (!app.Until([this] { return !heard.empty(); }, 5)) return "";
        // A goal can be followed by the floor's fail: "GF" gives "G".
        return heard.substr(0, 1);
    }

    /// Puts the hoop back where it started, facing the child.
    void HoopHome() {
        BallControl::BaketballHoop->SetPosition(*BallControl::BaketballHoopPos);
        BallControl::BaketballHoop->SetRotation(facing);
        app.Step();
    }

    void UntilBack() {
        EXPECT_TRUE(app.Until([this] { return !ball->isThrown; }, 6));
    }
};

} // namespace

TEST(Basketball, AStraightSwipeOfAThirdOfTheScreenScoresAndMovesTheHoop) {
    Court court;
    const Node& hoop = *BallControl::BaketballHoop;
    // Read before the throw, as the goal raises it: 60 becomes 65, while 97 stops at 100.
    const float happy = PLayerStateManager::instance->PlayerValueHappy();
    EXPECT_TRUE(FindNode("HandHint")) << "a hand shows how to throw";
    EXPECT_EQ(court.Throw({0, 425}), "G");
    EXPECT_FALSE(FindNode("HandHint")) << "until the child has taken the ball";
    EXPECT_NEAR(PLayerStateManager::instance->PlayerValueHappy(), std::min(happy + 5, 100.f), 0.01f);
    court.app.Step(3);
    EXPECT_EQ(FindNode("CourtPet")->GetInChildren<Animator>()->Next().name, "cheer") << "the pet cheers";
    EXPECT_TRUE(hoop.Need<Animator>().IsPlaying("swish"));
    // The ball bounces on and fails on the floor, which is no reason for the pet to sigh.
    const Animator& pet = *FindNode("CourtPet")->GetInChildren<Animator>();
    // The wait stops early only on a sigh, so running out of time is the good case and its result
    // is dropped. The variable keeps the finding for the check.
    bool sighed = false;
    (void)court.app.Until([&] { return sighed = sighed || pet.IsPlaying("touch1"); }, 2.5f);
    EXPECT_FALSE(sighed);
    EXPECT_NE(court.heard.find('F'), std::string::npos) << "the floor ends the bouncing ball";
    const float moved = hoop.Position().x - BallControl::BaketballHoopPos->x;
    EXPECT_LE(std::abs(moved), 2.5f);
    EXPECT_NE(moved, 0);
    const Vec3 toThrower = BallControl::kThrower - hoop.Position();
    // Two unit vectors in the same direction have a dot product of 1. The height is left out, so
    // only the turn about the upright axis counts.
    EXPECT_NEAR(Dot(hoop.Forward(), Normalized(Vec3(toThrower.x, 0, toThrower.z))), 1, 1e-3f) << "it faces the child";

    court.UntilBack();
    EXPECT_NEAR(Distance(court.ball->Self().Position(), court.ball->ResetPos), 0, 1e-3f);
    EXPECT_EQ(court.ball->rigidbody->GravityScale, 0) << "it floats until it is taken again";
}

TEST(Basketball, StraightSwipesFromAQuarterToHalfTheScreenScoreQuickOrSlow) {
    Court court;
    // In pixels of the 1280-pixel height: a quarter is 320, a third 427 and a half 640.
    const struct {
        // The slow row stops at 580 and the 0.25 s row alone goes down to 320, so the full range
        // is claimed for the middle pace only.
        float seconds;
        std::vector<float> lengths;
    } rows[] = {
        {0.15f, {340, 380, 427, 480, 540, 600, 640}},
        {0.25f, {320, 360, 400, 427, 480, 540, 600, 640}},
        {0.4f, {340, 380, 427, 480, 540, 580}},
    };
    for (const auto& [seconds, lengths] : rows)
        for (const float length : lengths) {
            SCOPED_TRACE(testing::Message() << length << " px in " << seconds << " s");
            court.HoopHome();
            const std::string outcome = court.Throw({0, length}, seconds);
            EXPECT_TRUE(outcome == "G" || outcome == "g") << outcome;
            court.UntilBack();
        }
}

TEST(Basketball, AThrowSentSidewaysReachesAHoopThatHasMovedAside) {
    Court court;
    // The hoop as far to the child's left as it moves, and a swipe up and to the left.
    Node& hoop = *BallControl::BaketballHoop;
    int scored = 0;
    for (const float length : {420.f, 440.f, 460.f, 480.f}) {
        court.HoopHome();
        hoop.SetPosition(*BallControl::BaketballHoopPos + Vec3(2.5f, 0, 0));
        const Vec3 toward = BallControl::kThrower - hoop.Position();
        // With x given first the angle is measured from the z axis: a thrower straight along z
        // gives 0 degrees, one straight along x gives 90.
        hoop.SetLocalEuler({0, Degrees(std::atan2(toward.x, toward.z)), 0});
        court.app.Step();
        const std::string outcome = court.Throw({-300, length});
        scored += outcome == "G" || outcome == "g";
        court.UntilBack();
    }
    EXPECT_GE(scored, 3) << "the cheeks beside the ring catch a ball that runs along the board";
}

TEST(Basketball, ShortThrowsMissAndDownwardOrEarlyTouchesThrowNothing) {
    Court court;
    EXPECT_EQ(court.Throw({0, 250}), "F");
    const Animator& pet = *FindNode("CourtPet")->GetInChildren<Animator>();
    EXPECT_TRUE(court.app.Until([&] { return pet.IsPlaying("touch1"); }, 1)) << "the pet sighs at a miss";
    EXPECT_FALSE(pet.IsPlaying("cheer"));
    court.UntilBack();

    const Vec2 ball = court.BallOnScreen();
    // Screen y grows upwards, so taking 200 away drags the ball down.
    court.app.Drag(ball, ball - Vec2(0, 200), 0.25f);
    court.app.Step(2);
    EXPECT_FALSE(court.ball->isThrown) << "a release lower than the pivot";

    // The toy is opened again without the constructor's wait, so a swipe as long as one that
    // scores comes too early.
    court.app.Tap("CloseBox");
    court.app.Tap("ToyBox");
    court.app.UntilReachable("OpenBasketball", 2);
    court.app.Tap("OpenBasketball");
    court.app.Drag(court.BallOnScreen(), court.BallOnScreen() + Vec2(0, 425), 0.2f);
    court.app.Step(2);
    EXPECT_FALSE(court.ball->isThrown) << "too soon after the ball came out";
}

TEST(Basketball, TheRingThenTheNetScoresAndAnythingElseMisses) {
    Court court;
    const Vec3 ring = court.ball->Self().Need<BallControl>().ring->Position() + Vec3(0, 0, 0.44f);
    // Cancels the ring's height and goes 0.3 below zero: at a height of 3 that is 3 - 3.3 = -0.3,
    // so the floor case starts at 0.3.
    const Vec3 floor = ring - Vec3(0, ring.y + 0.3f, 2);
    const struct {
        const char* story;
        Vec3 from, velocity;
        bool playZone;
        const char* expected;
    } cases[] = {
        {"through the middle", ring + Vec3(0, 0.8f, 0), {0, -2, 0}, true, "G"},
        {"off the side of the rim", ring + Vec3(0.42f, 0.8f, 0), {0, -2, 0}, true, "g"},
        {"up through the net", ring - Vec3(0, 0.8f, 0), {0, 5, 0}, true, "F"},
        {"into the hedge", ring + Vec3(4, 0, 2), {3, 0, 0}, true, "F"},
        {"on the floor, twice", floor + Vec3(0, 0.6f, 0), {}, false, "(F"},
    };
    Node& playZone = *FindNode("PlayZone");
    for (const auto& [story, from, velocity, inPlay, expected] : cases) {
        SCOPED_TRACE(story);
        // Off in the floor case alone, so that the zone cannot be what ends that throw.
        playZone.SetActive(inPlay);
        court.HoopHome();
        court.ball->isThrown = true;
        court.ball->Self().SetPosition(from);
        court.ball->rigidbody->GravityScale = 1;
        court.ball->rigidbody->Velocity = velocity;
        court.ball->Self().Need<BallControl>().SetThrown();
        court.heard.clear();
        std::string told;
        for (int frame = 0; frame < 150 && court.heard.empty(); ++frame) {
            court.app.Step();
            // The bracket records that the floor has marked the ball, so "(F" asks for a mark and
            // a fail, while plain "F" asks for a fail with no mark.
            if (told.empty() && court.ball->Self().Need<BallControl>().floored) told = "(";
        }
        EXPECT_EQ(told + court.heard.substr(0, 1), expected);
        court.ball->Reset();
        court.app.Wait(2);
    }
}

TEST(Basketball, ATextSettingThatIsNotANumberKeepsTheOldValue) {
    Court court;
    ThrowControl& control = *court.ball;
    // Blanks round a number are accepted; the word and the empty text leave 100 and 2.75 as they
    // were.
    control.OnSpeedChanged(" 7.5 ");
    control.OnSensivityYChanged("fast");
    control.OnSensivityZChanged("");
    EXPECT_EQ(control.speed, 7.5f);
    EXPECT_EQ(control.sensivity.y, 100);
    EXPECT_EQ(control.sensivity.z, 2.75f);
}

TEST(Basketball, PuttingTheBallAwayBringsTheYardBack) {
    Court court;
    // The court brings its own main camera and freezes the living room's, and closing the box has
    // to undo both.
    EXPECT_EQ(Camera::Main()->Self().Name, "CourtCamera");
    EXPECT_TRUE(LivingRoomCameraController::main->isMoving == LivingRoomCameraController::kFrozen);
    court.app.Tap("CloseBox");
    court.app.Step();
    EXPECT_FALSE(FindNode("BasketballCourt"));
    EXPECT_TRUE(FindNode("Pet"));
    EXPECT_NE(Camera::Main()->Self().Name, "CourtCamera");
    EXPECT_EQ(LivingRoomCameraController::main->isMoving, LivingRoomCameraController::kFree);
}

} // namespace chirpo
