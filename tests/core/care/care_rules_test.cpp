/*
 * Checks two rules of caring for the pet: when a tap sets off its reactions, and which foam the
 * shower removes and what that is worth. Reactions are counted by a small subclass, foam through
 * refs to its nodes and the pet's cleanliness through the shared stats manager.
 */
#include "core/care/click_trigger.h"
#include "core/care/foam_factory.h"
#include "core/pet/player_state_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

struct Counting : PlayerReaction {
    int runs = 0;
    void ImmediateReaction(Component&) override { ++runs; }
};

} // namespace

TEST(CareRules, ATapCountsOnceArmedAndItsReactionsWaitWithTheirList) {
    Counting *quick = nullptr, *slow = nullptr;
    Driver app({.ads = false, .wire = [&](Node& scene) {
                    AddCamera(scene, {.at = {0, 0, -5}});
                    Node& prop = scene.AddChild("Prop");
                    prop.Add<BoxCollider>();
                    auto& trigger = prop.Add<ClickTrigger>();
                    trigger.Delay_Time = 1;
                    trigger.playreactioncollection = prop.Add<PLayerReactionCollection>();
                    quick = &trigger.playreactioncollection->Append<Counting>();
                    slow = &trigger.playreactioncollection->Append<Counting>();
                    slow->delay = 0.5f;
                }});
    app.Tap("Prop");
    // A tap before Delay_Time is up is lost, not held back: a full second later nothing has run.
    app.Wait(1);
    EXPECT_EQ(quick->runs, 0) << "not armed yet";

    app.Tap("Prop");
    EXPECT_EQ(quick->runs, 0) << "even no delay lasts until the next frame";
    app.Step();
    EXPECT_EQ(quick->runs, 1);
    app.Wait(0.5f);
    EXPECT_EQ(slow->runs, 1);

    app.Tap("Prop");
    // Both reactions are still waiting when their node is switched off, so neither may run and the
    // sum stays at one each.
    NodeNamed("Prop").SetActive(false);
    app.Wait(1);
    EXPECT_EQ(quick->runs + slow->runs, 2);
}

TEST(CareRules, TheShowerTakesTheOldestFoamInReachForItsShareOfTheDirt) {
    Driver app({.ads = false, .wire = [](Node& scene) {
                    scene.Add<PLayerStateManager>();
                    scene.Add<FoamFactory>().foam = {[](Node& parent) -> Node& { return parent.AddChild("Foam"); }};
                }});
    FoamFactory& factory = *Find<FoamFactory>();
    PLayerStateManager& stats = *PLayerStateManager::instance;
    // Cleanliness starts at 40, so the 60 lacking is shared by three foams at 20 each.
    stats.ChangeValueClean(40 - stats.PlayerValueClean(), false);
    // The foams differ only in z, and the edge of reach lies between 0.2, which is taken, and
    // 0.21, which is left.
    for (const float z : {0.21f, 0.2f, 0.f}) factory.ProductFoam(factory.Self(), {5, 5, z});
    const std::vector<Ref<Node>> foams = factory.foam_list;

    factory.DestoryFoam({});
    app.Wait(0.6f);
    EXPECT_TRUE(foams[0] && !foams[1] && foams[2]);
    EXPECT_EQ(stats.PlayerValueClean(), 60);
    // Two calls find just one more foam in reach, so 60 becomes 80 and not 100.
    for (int i = 0; i < 2; ++i) factory.DestoryFoam({});
    EXPECT_EQ(stats.PlayerValueClean(), 80) << "the first foam is out of reach";
}

} // namespace chirpo
