/*
 * Checks the order in which components live and die, and how timers, routines, tweens, signals and
 * transforms behave from frame to frame. Most tests compare one string, to which Witness
 * callbacks, timers and routines add their words, so that the order of events is the result. The
 * Life fixture supplies this string and a Driver. Its Started gives a component that has been
 * through its start, with the story emptied again.
 */
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// Writes its callbacks into a shared story.
struct Witness : Component {
    // Held by reference, so the string has to outlive the component, which writes to it even on
    // being destroyed.
    std::string& story;
    Callback created, framed, stepped;

    explicit Witness(std::string& into) : story(into) {}
    void Tell(const char* what) { story += Self().Name + "." + what + " "; }
    void OnCreate() override {
        Tell("create");
        if (created) created();
    }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnFrame() override {
        if (framed) framed();
    }
    void OnPhysicsStep() override {
        if (stepped) stepped();
    }

    // The word is taken by value because the routine keeps its own copy while it waits; a
    // reference to a caller's temporary would dangle by then.
    Routine Say(float seconds, std::string word) {
        co_await Wait(seconds);
        story += word;
    }
    Routine SayTwice() {
        story += "<";
        co_await Say(0, "a");
        co_await Say(0, "b");
    }
    Routine StopItself() {
        // Stopping takes hold at the next co_await: the line after this one still runs, the one
        // after NextFrame does not.
        StopRoutines();
        story += "on";
        co_await NextFrame();
        story += "never";
    }
};

class Life : public testing::Test {
protected:
    Witness& Add(const std::string& name) { return Scenes::Root().AddChild(name).Add<Witness>(story); }
    Witness& Started() {
        Witness& witness = Add("w");
        app.Step();
        Told();
        return witness;
    }
    std::string Told() { return std::exchange(story, ""); }

    // Declared before the Driver, so that it exists while the scene is wired and is destroyed
    // after the Driver.
    std::string story;
    Driver app{{.wire = [](Node&) {}}};
};

TEST(Scenes, AreCreatedInWiringOrderThenStartedAndEndBeforeTheNext) {
    std::string story;
    Driver app({.wire = [&](Node& scene) {
        Node &a = scene.AddChild("a"), &b = scene.AddChild("b"), &hidden = scene.AddChild("hidden");
        // Added to b before a, to tell the order of adding components from the order of their
        // nodes.
        b.Add<Witness>(story);
        a.Add<Witness>(story);
        hidden.Add<Witness>(story).Self().SetActive(false);
        scene.AddChild("off").Add<Witness>(story).SetEnabled(false);
        story += "wired ";
    }});
    // Nothing is created until wiring returns, and no start comes before the last create. A
    // disabled component is created but not enabled or started; one on an inactive node is not
    // even created.
    EXPECT_EQ(std::exchange(story, ""), "wired b.create b.enable a.create a.enable off.create b.start a.start ");
    EXPECT_EQ(FindNode("hidden"), nullptr);

    Scenes::Root().Child("hidden").SetActive(true);
    EXPECT_EQ(std::exchange(story, ""), "hidden.create hidden.enable ");
    Scenes::Root().Child("hidden").MakePersistent();
    app.Load("Test");
    // The start still owed to the persistent node comes first. Then b is disabled before a, as
    // they were created, but a is destroyed before b, as their nodes stand in the scene.
    EXPECT_TRUE(story.starts_with("hidden.start b.disable a.disable a.destroy b.destroy off.destroy wired ")) << story;
}

TEST_F(Life, ACopyIsCreatedInItsPlaceAndStartedAfterItsMaker) {
    Vec3 seen;
    const auto make = [&](Node& parent) -> Node& {
        Witness& witness = parent.AddChild("copy").Add<Witness>(story);
        // Set after Add, so it is heard because creation waits for the maker to return; by then
        // the copy has its position.
        witness.created = [&] { seen = witness.Self().Position(); };
        return witness.Self();
    };
    const Ref<Node> copy = Spawn(make, nullptr, Vec3(1, 2, 3));
    EXPECT_EQ(Told(), "copy.create copy.enable ");
    EXPECT_EQ(seen, Vec3(1, 2, 3));

    // Destroying waits for the coming frame, in which the copy still gets its start before it
    // goes.
    copy->Destroy();
    EXPECT_TRUE(copy);
    app.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Told(), "copy.start copy.disable copy.destroy ");
}

TEST_F(Life, AnEmptyHandleIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    Add("careless").framed = [] { Ref<Node>()->SetActive(false); };
    int frames = 0;
    Add("next").framed = [&] { ++frames; };
    app.Step();
    EXPECT_EQ(frames, 1);
    ExpectLoggedError("careless: empty");
}

TEST_F(Life, TimersFireInOrderStackAndOutliveDeactivation) {
    Witness& w = Started();
    w.After("x", 0.1f, [&] { story += "1"; });
    w.After("x", 0.1f, [&] { story += "2"; });
    w.After("cancelled", 0.1f, [&] { story += "!"; });
    w.Every("tick", 0, 0.05f, [&] { story += "."; });
    w.Run(w.Say(0.1f, "stopped with the node"));
    EXPECT_EQ(story, "");
    w.CancelTimer("cancelled");
    w.Self().SetActive(false);
    // Five frames of a sixtieth are 0.083 s: enough for ticks at 0 and 0.05 s, while the timers of
    // 0.1 s need the sixth.
    app.Step(5);
    EXPECT_EQ(Told(), "w.disable ..");
    app.Step();
    EXPECT_TRUE(story.starts_with("12")) << story;
}

TEST_F(Life, AZeroDelayTimerFiresAfterTheCallThatMadeItEvenFromATimer) {
    Witness& w = Started();
    w.After("outer", 0, [&] {
        w.After("inner", 0, [&] { story += "inner"; });
        story += "outer ";
    });
    EXPECT_EQ(story, "");
    app.Step();
    EXPECT_EQ(story, "outer ");
    app.Step();
    EXPECT_EQ(story, "outer inner");
}

TEST_F(Life, RoutinesNestStopThemselvesAndTakeZeroWaitsWhilePaused) {
    Witness& w = Started();
    w.Run(w.StopItself());
    // With time standing still the wait of 0.1 s cannot end, but a wait of zero still takes just a
    // frame.
    Time::SetScale(0);
    w.Run(w.SayTwice());
    w.Run(w.Say(0.1f, "late"));
    app.Step();
    EXPECT_EQ(story, "on<a");
    app.Wait(1);
    EXPECT_EQ(story, "on<ab");
}

TEST_F(Life, PhysicsStepsAndHalfRateFramesKeepTheirLengths) {
    Witness& w = Started();
    float stepped = 0;
    int frames = 0;
    // A step of 0.02 s adds 1, so the sum has no rounding error and can be compared exactly.
    w.stepped = [&] { stepped += Time::Delta() / 0.02f; };
    // Adds 1 for a frame of exactly a thirtieth and 0 otherwise, so the total proves both number
    // and length.
    w.framed = [&] { frames += Time::Delta() == 1 / 30.f; };
    Time::SetFrameRate(30);
    app.Wait(1);
    EXPECT_EQ(stepped, 50);
    EXPECT_EQ(frames, 30);
}

TEST_F(Life, TweensSampleAfterTheirDelayLandExactlyAndCanBeKilled) {
    Node& node = Started().Self();
    Tween::Move(node, {0.3f, 0, 0}, 1).With(Ease::Linear).Delay(0.5f).Then([&] { story += "landed"; });
    Tween::Scale(node, 2, 9).Then([&] { story += "!"; });
    // The tween reads its starting place when its delay is over, not when it is made, so it runs
    // from 10.3 to 0.3 and is at 5.3 halfway.
    node.SetPosition({10.3f, 0, 0});
    app.Wait(1);
    EXPECT_NEAR(node.Position().x, 5.3f, 1e-3f);
    app.Wait(0.5f);
    EXPECT_EQ(node.Position().x, 0.3f);
    Tween::KillAll(node);
    app.Wait(9);
    EXPECT_EQ(story, "landed");

    Tween::PathAtSpeed(node, {{0.3f, 0, 2}, {2.3f, 0, 2}}, 2, {.curved = false, .faceAhead = true});
    app.Wait(1.5f);
    // 1.5 s at speed 2 is 3 units: 2 along z to the corner and 1 along x.
    EXPECT_NEAR(Distance(node.Position(), {1.3f, 0, 2}), 0, 1e-3f);
    EXPECT_NEAR(node.Euler().y, 90, 1e-2f);
}

TEST_F(Life, HandlersMayLeaveDuringARaiseAndDieWithTheirOwner) {
    Signal<int> signal;
    Witness& w = Started();
    Signal<int>::Token second = 0;
    // Captures the token by reference, since its value is known only after the next Add.
    signal.Add([&] { signal.Remove(second); });
    second = signal.Add([&] { story += "!"; });
    signal.Add(&w, [&](int n) { story += std::to_string(n); });
    signal.Raise(1);
    w.Self().DestroyNow();
    signal.Raise(2);
    EXPECT_EQ(story, "1w.disable w.destroy ");
}

TEST_F(Life, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
    Node &parent = Add("parent").Self(), &child = Add("child").Self();
    parent.SetEuler({0, 90, 0});
    parent.SetScale(2);
    EXPECT_NEAR(Distance(parent.Forward(), kRight), 0, 1e-5f);
    child.SetPosition({1, 2, 3});
    child.SetEuler({-20, 200, 30});
    child.SetParent(&parent);
    EXPECT_NEAR(Distance(child.Position(), {1, 2, 3}), 0, 1e-4f);
    EXPECT_NEAR(Distance(child.Euler(), {340, 200, 30}), 0, 1e-2f);
    EXPECT_NEAR(child.WorldScale().x, 1, 1e-5f);
    // Halves go to the even neighbour, 2 + 4; rounding them up would give 7.
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
}

} // namespace
} // namespace chirpo
