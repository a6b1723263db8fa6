/*
 * Checks that NodePool hides, stops and reuses its copies, using a bang whose particles and sound
 * show whether a copy really started afresh.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/particles.h"
#include "engine/scene/node_pool.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// A puff with a sound, as a game would show at a crash.
Node& MakeBang(Node& parent) {
    Node& bang = parent.AddChild("Bang");
    // The specks live for 5 seconds, longer than the test runs, so a count of 0 can only come from
    // the return and not from age.
    bang.Add<Particles>(ParticleDef{.burst = 10, .life = {5, 5}});
    auto& sound = bang.Add<SoundSource>();
    sound.Clip = std::make_shared<Sound>(Samples{.values = std::vector<float>(44100 * 4, 0.1f)});
    // The sound starts whenever the copy is switched on, so no test has to play it.
    sound.PlaysOnEnable = true;
    return bang;
}

class Pooling : public testing::Test {
protected:
    Ref<NodePool> pool;
    // The wire callback fills pool while app is being constructed, so pool has to be declared
    // first.
    Driver app{{.wire = [this](Node& scene) { pool = scene.AddChild("Bangs").Add<NodePool>(MakeBang, 1); }}};
};

TEST_F(Pooling, AReturnedCopyIsHiddenStoppedAndTakenAgainInsteadOfANewOne) {
    EXPECT_EQ(pool->Made(), 1);
    EXPECT_EQ(pool->Resting(), 1) << "made ahead, hidden";

    Node& first = pool->Take({3, 0, 0});
    app.Step();
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), Vec3(3, 0, 0));
    EXPECT_EQ(first.Need<Particles>().Count(), 10);
    EXPECT_TRUE(first.Need<SoundSource>().IsPlaying());

    // All out: a second one is made.
    Node& second = pool->Take({-3, 0, 0});
    EXPECT_NE(&second, &first);
    EXPECT_EQ(pool->Made(), 2);

    pool->Return(first, 0.5f);
    app.Wait(0.4f);
    EXPECT_TRUE(first.IsActive()) << "not before its time";
    app.Wait(0.2f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(first.Need<Particles>().Count(), 0) << "a resting puff keeps no specks";
    EXPECT_FALSE(first.Need<SoundSource>().IsPlaying());

    Node& again = pool->Take({0, 0, 7});
    app.Step();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(pool->Made(), 2);
    EXPECT_EQ(again.Position(), Vec3(0, 0, 7));
    EXPECT_EQ(again.Need<Particles>().Count(), 10) << "it bursts afresh";
    EXPECT_LT(again.Need<SoundSource>().PlaybackTime(), 0.1f) << "its sound starts from the beginning";
}

TEST_F(Pooling, ALateReturnLeavesACopyThatWasTakenAgainAndAStrangerIsRefused) {
    Node& bang = pool->Take({});
    pool->Return(bang, 1);
    // Returns the copy at once while the delayed return is still running. The copy is then taken
    // again, and the old timer, due after 1 second, must not hide it during the wait of 1.5.
    pool->Return(bang);
    ASSERT_EQ(&pool->Take({}), &bang);
    app.Wait(1.5f);
    EXPECT_TRUE(bang.IsActive()) << "the first return's timer belongs to the first taking";

    Node& stranger = Scenes::Root().AddChild("Stranger");
    pool->Return(stranger);
    EXPECT_TRUE(stranger.IsActive());
    EXPECT_EQ(pool->Made(), 1);
}

} // namespace
} // namespace chirpo
