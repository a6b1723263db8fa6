#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "minigames/road_crossing/lanes.h"
#include "minigames/road_crossing/rcg_block.h"
#include "minigames/road_crossing/rcg_game_controller.h"
#include "minigames/road_crossing/rcg_lane.h"
#include "minigames/road_crossing/rcg_player.h"
#include "tests/support/mini_games.h"

#include <map>

namespace chirpo::RoadCrossing {
namespace {

RCGGameController& Game() { return *Find<RCGGameController>(); }
/// The chosen character, found also while it is away.
Node& Hopper() { return *Game().playerObjects[Game().currentPlayer]; }
RCGPlayer& Hop() { return *Hopper().Get<RCGPlayer>(); }

/// The lane whose row is x, by its name ("Road", "River", ...), or null.
Node* LaneAt(float x) {
    Node* found = nullptr;
    ForEachNode([&](Node& node) {
        if (!found && node.Get<RCGRemoveAfterDistance>() && node.Parent() && !node.Parent()->Parent() &&
            node.Name != "Drop" && std::abs(node.Position().x - x) < 0.3f)
            found = &node;
    });
    if (!found && x > 0)
        ForEachNode([&](Node& node) {
            if (node.Name == "Finish" && std::abs(node.Position().x - x) < 0.3f) found = &node;
        });
    return found;
}

/// Where something moving along the lane will be after `t` seconds, if it shows then.
std::optional<float> AlongLaneIn(const RCGLane& lane, Node& moving, float t) {
    const float speed = lane.Speed() * Time::Scale();
    const Vec3 at = lane.Self().Position();
    const float near = (at + (lane.moveDirection == 1 ? lane.laneStart : lane.laneEnd)).z;
    const float far = (at + (lane.moveDirection == 1 ? lane.laneEnd : lane.laneStart)).z;
    const float way = far > near ? 1.f : -1.f;
    if (lane.moveDelayCount > 0) {
        if (t < lane.moveDelayCount / Time::Scale()) return {};
        return near + way * speed * (t - lane.moveDelayCount / Time::Scale());
    }
    const float z = moving.Position().z + way * speed * t;
    return way * (z - far) > 0 ? std::optional<float>() : z; // a wrapped one comes back later, from afar
}

/// Whether standing in cell (x, z) is safe from `from` to `to` seconds from now.
bool SafeAt(float x, float z, float from, float to) {
    Node* lane = LaneAt(x);
    if (!lane) return x <= 0;
    if (lane->Name == "Grove")
        for (Node* child : lane->Children())
            if (child->Name == "Obstacle" && std::abs(child->Position().z - z) < 0.5f) return false;
    if (std::abs(z) > kPlayHalf) return false;
    auto* traffic = lane->Get<RCGLane>();
    if (!traffic) return true;
    if (lane->Name == "River") {
        // A raft must be under the landing, and must not carry its rider into the current before the next hop.
        for (const Ref<Node>& raft : traffic->movingObjectsList) {
            const auto landing = AlongLaneIn(*traffic, *raft, from), later = AlongLaneIn(*traffic, *raft, to);
            if (landing && later && std::abs(*landing - z) < 1.1f && std::abs(*later) < kPlayHalf - 0.4f) return true;
        }
        return false;
    }
    for (float t = from; t <= to + 0.01f; t += 0.05f)
        for (const Ref<Node>& moving : traffic->movingObjectsList) {
            const auto along = AlongLaneIn(*traffic, *moving, t);
            if (along && std::abs(*along - z) < moving->Get<BoxCollider>()->Size.z / 2 + 0.6f) return false;
        }
    return true;
}

/// A careful bot: forward when the cell ahead stays clear, else a step toward the middle or a wait where it stands;
/// on a meadow it steps toward a power-up lying on the row ahead.
class Bot {
public:
    explicit Bot(Driver& app) : app_(app) {}

    /// Hops forward until the lane at `row` is reached, or the character is lost.
    bool CrossTo(float row, float seconds) {
        for (float waited = 0; waited < seconds; waited += 1.f / 60) {
            if (!Hopper().IsActive() || Game().isGameOver) return false;
            if (Hop().isVictorious || Hopper().Position().x >= row) return true;
            if (Hop().isMoving || Hop().moveDelay > 0) {
                app_.Step();
                continue;
            }
            const std::string move = Choose();
            if (move.empty()) app_.Step();
            else app_.Tap("MovePlayer:" + move);
        }
        return false;
    }

    int powerupsSeen = 0;

private:
    std::string Choose() {
        const Vec3 at = Hopper().Position();
        const float x = std::round(at.x), z = std::round(at.z);
        // The hop lands about 0.3 s after the tap, and the bot may wait there a little before the next.
        constexpr float kLands = 0.25f, kStays = 0.95f;
        Node* here = LaneAt(x);
        const bool onGrass = !here || here->Name == "Meadow" || here->Name == "Grove" || here->Name == "Finish";
        if (onGrass && sideSteps_ < 4)
            if (const auto toward = PowerupAhead(x + 1, z); toward && *toward != z) {
                const float step = *toward > z ? 1.f : -1.f;
                if (SafeAt(x, z + step, kLands, kStays)) {
                    ++sideSteps_;
                    return step > 0 ? "left" : "right";
                }
            }
        if (SafeAt(x + 1, z, kLands, kStays)) {
            sideSteps_ = 0;
            waited_ = 0;
            return "forward";
        }
        waited_ += 1.f / 60;
        const bool staying = SafeAt(x, here && here->Name == "River" ? at.z : z, 0, 0.6f);
        const float middle = z > 0 ? -1.f : 1.f; // at the middle, either way
        const bool blocked =
            (LaneAt(x + 1) && LaneAt(x + 1)->Name == "Grove") || std::abs(z) >= 3 || (waited_ > 1.5f && z != 0);
        if ((!staying || blocked) && SafeAt(x, z + middle, kLands, kStays)) {
            waited_ = 0;
            return middle > 0 ? "left" : "right";
        }
        if (staying) return "";
        if (SafeAt(x - 1, z, kLands, kStays)) return "backward";
        if (SafeAt(x, z - middle, kLands, kStays)) return middle > 0 ? "right" : "left";
        return "";
    }

    std::optional<float> PowerupAhead(float x, float z) {
        std::optional<float> found;
        ForEachNode([&](Node& node) {
            auto* block = node.Get<RCGBlock>();
            if (found || node.Name != "Drop" || !block || std::abs(node.Position().x - x) > 0.3f) return;
            if (block->touchFunctions[0].functionName == "ActivatePowerup" && std::abs(node.Position().z - z) < 4)
                found = std::round(node.Position().z);
        });
        if (found && !SafeAt(x, *found, 0, 0)) return {};
        return found;
    }

    Driver& app_;
    int sideSteps_ = 0;
    float waited_ = 0;
};

int LanesOfKindBefore(const std::string& kind, float row) {
    int count = 0;
    ForEachNode([&](Node& node) {
        if (node.Name == kind && node.Position().x < row) ++count;
    });
    return count;
}

bool APowerupRuns() {
    for (const Types::Powerup& powerup : Game().powerups)
        if (powerup.duration > 0) return true;
    return false;
}

} // namespace

TEST(RoadCrossing, ABotHopsAcrossDiesIsPaidOnceBuysAFriendAndReachesTheFinish) {
    GameDriver app("GameRoadCrossing");
    const int wallet = PlayerPrefsKey::GetGameCoins();
    app.Press(std::string("LoadLevel:") + kRunScene);
    app.UntilScene(kRunScene, 2);
    app.Step(2);
    EXPECT_EQ(Time::Scale(), 0) << "the run waits for the first tap";
    EXPECT_FALSE(IsShown("gameOverCanvas"));
    EXPECT_EQ(Hopper().Name, "Player_chick") << "the first friend is everyone's";
    app.Press("Unpause");

    // Across a road, a rail and a river, and on a little; the lanes past the start are the seed's.
    Bot bot(app);
    bool tookPowerup = false;
    float row = 1;
    for (; row < 30; ++row) {
        ASSERT_TRUE(bot.CrossTo(row, 25)) << "lost at row " << row << " on " << (LaneAt(row) ? LaneAt(row)->Name : "");
        tookPowerup = tookPowerup || APowerupRuns();
        if (tookPowerup && LanesOfKindBefore("Road", row) && LanesOfKindBefore("Rail", row) &&
            LanesOfKindBefore("River", row))
            break;
    }
    ASSERT_TRUE(tookPowerup) << "it took a power-up on its way";
    const int score = Game().score;
    EXPECT_GE(score, 10);

    // It stops, and the storm comes for it: without a video to watch, the run ends although lives are left.
    ASSERT_TRUE(app.Until([] { return !Hopper().IsActive(); }, 30));
    EXPECT_EQ(Game().lives, 2);
    app.UntilReachable("Restart", 3);
    EXPECT_EQ(app.Earned(), Game().score) << "the run's score is paid as it ends";
    EXPECT_EQ(TextOf("TextScore/Label"), "SCORE " + std::to_string(Game().score));
    EXPECT_EQ(Prefs::GetInt(std::string(kRunScene) + kHighScoreSuffix), Game().score);
    EXPECT_EQ(Prefs::GetInt("GameZigzag_HighScore"), 0) << "the zigzag car's best is its own";
    const int paid = app.Earned();
    app.Tap("MainMenu");
    app.UntilScene(kMenuScene, 2);
    app.Step(2);
    EXPECT_EQ(app.Earned(), paid) << "paid once";
    EXPECT_EQ(Time::Scale(), 1);

    // The frog, for 40 of the coins.
    ASSERT_GE(PlayerPrefsKey::GetGameCoins(), 40);
    app.Tap("BuyItem:1");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), wallet + paid - 40);
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 1);
    EXPECT_TRUE(IsShown("Showcase/frog"));
    app.Tap("BuyItem:1");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), wallet + paid - 40) << "owned: choosing it again is free";

    // The frog goes all the way to the finish.
    app.Tap(std::string("LoadLevel:") + kRunScene);
    app.UntilScene(kRunScene, 2);
    app.Step(2);
    EXPECT_EQ(Hopper().Name, "Player_frog");
    app.Press("Unpause");
    Bot frog(app);
    ASSERT_TRUE(frog.CrossTo(200, 240)) << "lost at row " << Hopper().Position().x;
    EXPECT_TRUE(Hop().isVictorious);
    app.UntilReachable("Restart", 4);
    const int won = Game().score;
    EXPECT_GE(won, Game().lanesToVictory / 2);
    EXPECT_EQ(app.Earned(), paid - 40 + won) << "a win pays its score once";
}

} // namespace chirpo::RoadCrossing
