/*
 * Checks the building blocks the runner uses for movement and reactions: easing curves, a tweener,
 * an action that joins a trigger to a task, a fade and some random and timed helpers. Curves are
 * called directly; components are placed in a scene and observed while the Driver moves time on
 * with Step and Wait. Receiver counts the "OnComplete" messages that tweens and actions send.
 * Components get their settings before they start, in the wiring function or on an inactive node,
 * because being enabled can already set them off.
 */
#include "engine/physics/physics_3d.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "learning/letter_runner/zuvo.h"
#include "tests/support/play.h"

#include <cmath>

namespace chirpo::Runner {
namespace {

using Ease = Equations::Ease;

TEST(LetterRunnerEquations, EveryCurveStartsAndEndsExactlyAndEachFamilyHasItsShape) {
    for (int i = 0; i < Equations::kCurves; ++i) {
        const Ease ease = static_cast<Ease>(i);
        // The arguments after the curve are time, start, change and duration, so 3 with a change
        // of 4 ends at 7. The comparison is exact, because a curve that only comes close would
        // leave things slightly off their place.
        EXPECT_EQ(Equations::Value(ease, 0, 3, 4, 2), 3) << "curve " << i;
        EXPECT_EQ(Equations::Value(ease, 2, 3, 4, 2), 7) << "curve " << i;
        EXPECT_EQ(Equations::Value(ease, 5, 3, 4, 2), 7) << "past its end, curve " << i;
        // With no duration the end value is returned at once, without dividing by zero.
        EXPECT_EQ(Equations::Value(ease, 1, 3, 4, 0), 7) << "no duration, curve " << i;
        for (float t = 0.05f; t < 1; t += 0.05f)
            EXPECT_TRUE(std::isfinite(Equations::ChangeFloat(0, 1, t, ease))) << "curve " << i << " at " << t;
    }
    // The quad rows show the families: halfway, In gives 0.5 * 0.5 = 0.25 and Out gives 1 - 0.25 =
    // 0.75. At a quarter, InOut is half of an In at its middle, 0.125, and OutIn is half of an Out
    // at its middle, 0.375.
    const struct {
        Ease ease;
        float at, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::EaseInQuad, 0.5f, 0.25f},
        {Ease::EaseOutQuad, 0.5f, 0.75f},
        {Ease::EaseInOutQuad, 0.25f, 0.125f},
        {Ease::EaseOutInQuad, 0.25f, 0.375f},
        {Ease::EaseInCubic, 0.5f, 0.125f},
        {Ease::EaseOutQuint, 0.5f, 1 - 1 / 32.f},
        {Ease::EaseInSine, 0.5f, 1 - std::cos(std::numbers::pi_v<float> / 4)},
        {Ease::EaseInOutSine, 0.5f, 0.5f},
        {Ease::EaseOutExpo, 0.5f, 1 - 1 / 32.f},
        {Ease::EaseOutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::EaseOutBounce, 0.5f, 0.765625f},
        {Ease::EaseInBounce, 0.5f, 1 - 0.765625f},
    };
    for (const auto& [ease, at, expected] : cases)
        EXPECT_NEAR(Equations::ChangeFloat(0, 1, at, ease), expected, 1e-5f) << static_cast<int>(ease);

    // Back overshoots by its standard amount on the way out, and elastic rings past its end.
    float lowest = 0, highest = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        lowest = std::min(lowest, Equations::ChangeFloat(0, 1, t, Ease::EaseInBack));
        highest = std::max(highest, Equations::ChangeFloat(0, 1, t, Ease::EaseOutElastic));
    }
    EXPECT_NEAR(lowest, -0.1002f, 1e-3f);
    EXPECT_GT(highest, 1.2f);
    EXPECT_EQ(Equations::ChangeVector({0, 10, -2}, {4, 0, 2}, 0.5f, Ease::Linear), Vec3(2, 5, 0));
}

/// A node that answers the tween's message.
class Receiver : public Component {
public:
    int heard = 0;

private:
    void OnCreate() override {
        Handle("OnComplete", [this] { ++heard; });
    }
};

TEST(LetterRunnerTweener, ItWaitsEasesRepeatsAndSendsItsMessageOnceAndStartsAgainWhenReenabled) {
    Ref<ZuvoTweener> tween;
    Ref<Receiver> receiver;
    Driver app{{.ads = false, .wire = [&](Node& scene) {
                    Node& node = scene.AddChild("Dropping");
                    receiver = node.Add<Receiver>();
                    tween = node.Add<ZuvoTweener>();
                    tween->selectedType = ZuvoTweener::TweenerType::Scale;
                    tween->tweenBegin = Vec3(6);
                    tween->tweenFinish = Vec3(1);
                    tween->delayTime = 0.5f;
                    // A repeat comes on top of the first run. With the wait of 0.5 and two runs of
                    // a second each, the whole takes 2.5 seconds, and the message is due only
                    // then.
                    tween->tweenRepeatCount = 1;
                    tween->ease = ZuvoTweener::Ease::Linear;
                    tween->canDisableScript = true;
                }}};
    Node& node = tween->Self();
    // The starting scale is applied before the wait, so the node never shows its own scale first.
    EXPECT_EQ(node.Scale(), Vec3(6));
    app.Wait(0.5f);
    EXPECT_NEAR(node.Scale().x, 6, 0.1f) << "still waiting";
    app.Wait(0.5f);
    EXPECT_NEAR(node.Scale().x, 3.5f, 0.1f) << "half way";
    app.Wait(0.6f);
    // At 1.6 seconds the repeat is about 0.1 in, near 5.5. It does not wait the delay again, or
    // the scale would still be 6.
    EXPECT_LT(node.Scale().x, 6) << "its one repeat under way";
    EXPECT_EQ(receiver->heard, 0);
    app.Wait(1);
    EXPECT_EQ(node.Scale(), Vec3(1));
    EXPECT_EQ(receiver->heard, 1);
    EXPECT_FALSE(tween->IsEnabled()) << "it switches itself off as asked";
    app.Wait(1);
    EXPECT_EQ(receiver->heard, 1) << "the message is sent once";

    tween->delayTime = 0;
    tween->tweenRepeatCount = 0;
    // The tween had switched itself off, so Replay also has to enable it, and it puts the starting
    // value back at once.
    tween->Replay();
    EXPECT_EQ(node.Scale(), Vec3(6));
    app.Wait(1.1f);
    EXPECT_EQ(receiver->heard, 2);

    // A position is a share of the screen.
    tween->selectedType = ZuvoTweener::TweenerType::Position;
    tween->tweenBegin = {0.5f, 0.25f, 0};
    tween->tweenFinish = {0.5f, 0.75f, 0};
    tween->Replay();
    // On a screen of 720 by 1280, half the width is 360 and a quarter of the height is 320; three
    // quarters of the height is 960.
    EXPECT_EQ(node.LocalPosition(), Vec3(360, 320, 0));
    app.Wait(1.1f);
    EXPECT_EQ(node.LocalPosition(), Vec3(360, 960, 0));
}

TEST(LetterRunnerAction, EachTriggerLeadsToItsTaskOnItsTarget) {
    Ref<Node> root;
    Driver app({.ads = false, .wire = [&](Node& scene) { root = scene; }});
    const auto action = [&](const std::string& name) -> ZuvoAction& {
        Node& node = root->AddChild(name);
        // Inactive until its fields are set, so that an action triggered by being enabled does not
        // run with default settings.
        node.SetActive(false);
        return node.Add<ZuvoAction>();
    };
    Node& lamp = root->AddChild("Lamp");
    lamp.Tag = "Lamp";
    // The receiver sits on a child, so a message sent to the lamp has to travel down to be heard.
    Receiver& receiver = lamp.AddChild("Bulb").Add<Receiver>();

    // Enabled: hides the lamp found by its tag, half a second later.
    ZuvoAction& hide = action("Hide");
    hide.SelectionState = ZuvoAction::ActionState::OnEnabled;
    hide.selectedTask = ZuvoAction::TaskType::Deactivate;
    hide.findMethod = ZuvoAction::TargetFindMedhtod::byTag;
    hide.otherObjectName = "Lamp";
    hide.DelayInAction = 0.5f;
    hide.Self().SetActive(true);
    app.Step();
    EXPECT_TRUE(lamp.IsActiveSelf());
    app.Wait(0.5f);
    EXPECT_FALSE(lamp.IsActiveSelf());
    // Shown again, because the broadcast further down goes to this same lamp.
    lamp.SetActive(true);

    // A named call: its listeners, only for a name that holds its own.
    ZuvoAction& listen = action("Listen");
    listen.SelectionState = ZuvoAction::ActionState::ScriptCall;
    listen.ScriptName = "projectileTween";
    listen.SelectionActionType = ZuvoAction::ActionType::EventList;
    int calls = 0;
    listen.Events.push_back([&calls] { ++calls; });
    listen.Self().SetActive(true);
    app.Step();
    // Both names are raised to the same listener, and only the second holds the action's
    // ScriptName, so one call is counted.
    ZuvoEvents::ZuvoActionCall.Raise("coinTween");
    ZuvoEvents::ZuvoActionCall.Raise("projectileTween");
    EXPECT_EQ(calls, 1);

    // A message sent down the lamp by name; one that no one answers is harmless.
    ZuvoAction& send = action("Send");
    send.SelectionState = ZuvoAction::ActionState::ScriptCall;
    send.ScriptName = "ping";
    send.selectedTask = ZuvoAction::TaskType::BroadCastMessage;
    send.findMethod = ZuvoAction::TargetFindMedhtod::byName;
    send.otherObjectName = "Lamp";
    send.functionName = "OnComplete";
    send.Self().SetActive(true);
    app.Step();
    ZuvoEvents::ZuvoActionCall.Raise("ping");
    EXPECT_EQ(receiver.heard, 1);
    send.functionName = "NoOneListens";
    ZuvoEvents::ZuvoActionCall.Raise("ping");
    EXPECT_EQ(receiver.heard, 1);

    // A trigger entered by a matching name moves what entered it; another name does nothing.
    Node& gate = root->AddChild("Gate");
    gate.Add<BoxCollider>(Vec3(2)).IsTrigger = true;
    // Added to an active node, unlike the others, because nothing happens until something enters
    // the gate.
    ZuvoAction& lift = gate.Add<ZuvoAction>();
    lift.SelectionState = ZuvoAction::ActionState::TriggerEnter;
    lift.SelectedObject = ZuvoAction::OtherObject::SpecifiedName;
    // Here the name filters what enters; the target is whatever entered, as findMethod says.
    lift.otherObjectName = "Ball";
    lift.findMethod = ZuvoAction::TargetFindMedhtod::byTriggered;
    lift.selectedTask = ZuvoAction::TaskType::Translate;
    lift.position = {0, 5, 0};
    const auto roll = [&](const std::string& name) -> Node& {
        // The thing starts outside the gate, whose near side is at -1, and gets two frames there,
        // so that moving it to the middle counts as entering. It is kinematic, so only the action
        // can change its height.
        Node& thing = root->AddChild(name, {0, 0, -3});
        thing.Add<Body>(Body::Kinematic);
        thing.Add<SphereCollider>(0.3f);
        app.Step(2);
        thing.SetPosition({0, 0, 0});
        app.Step(3);
        return thing;
    };
    EXPECT_EQ(roll("Stone").Position().y, 0);
    EXPECT_EQ(roll("Ball").Position().y, 5);
}

TEST(LetterRunnerFadeIn, PicturesFadeInAndTextsShowAtOnceEachTimeItIsShown) {
    Ref<Node> thanks;
    Ref<Image> picture;
    Ref<Label> text;
    Driver app{{.ads = false, .wire = [&](Node& scene) {
                    Node& canvas = scene.AddChild("Canvas");
                    canvas.Add<Canvas>();
                    thanks = canvas.AddChild("Thanks");
                    thanks->Add<Widget>(Vec2(100));
                    picture = thanks->AddChild("Heart").Add<Image>(Vec2(50));
                    text = thanks->AddChild("Words").Add<Label>(Vec2(100, 40));
                    // Set to half so that the jump to full opacity can be seen.
                    text->Opacity = 0.5f;
                    thanks->Add<ZuvoUIFadeOutNIn>().TimeToFadeIN = 2;
                }}};
    EXPECT_NEAR(picture->Opacity, 0, 0.05f);
    // Only pictures fade; a text is fully visible from the first frame.
    EXPECT_EQ(text->Opacity, 1);
    app.Wait(1);
    EXPECT_NEAR(picture->Opacity, 0.5f, 0.05f);
    app.Wait(1.1f);
    EXPECT_EQ(picture->Opacity, 1);
    thanks->SetActive(false);
    thanks->SetActive(true);
    EXPECT_EQ(picture->Opacity, 0) << "and again when shown again";

    // Closed half-way and opened again, it fades in once, smoothly, rather than from two starts at once.
    app.Wait(1);
    // A fade still running from before the closing would work against the new one and pull the
    // opacity back. The loop therefore allows no drop from frame to frame, and after 90 frames,
    // 1.5 of the 2 seconds, expects 0.75.
    thanks->SetActive(false);
    app.Wait(0.3f);
    thanks->SetActive(true);
    float last = picture->Opacity;
    for (int frame = 0; frame < 90; ++frame) {
        app.Step();
        EXPECT_GE(picture->Opacity, last - 1e-4f) << "frame " << frame;
        last = picture->Opacity;
    }
    EXPECT_NEAR(picture->Opacity, 0.75f, 0.05f);
}

TEST(LetterRunnerHelper, PicksShufflesPointsAndWaits) {
    Ref<Node> root;
    Driver app({.ads = false, .wire = [&](Node& scene) { root = scene; }});
    // No items gives 0 and not an error, so a caller has to check for an empty list before using
    // the index.
    EXPECT_EQ(ZuvoHelper::RandomIndex(0), 0);
    std::array<int, 3> seen{};
    // at() throws for an index outside 0 to 2, a negative one included, since the cast makes it
    // huge. Each index is due about 100 times, and the limit of 60 leaves room for chance.
    for (int i = 0; i < 300; ++i) ++seen.at(static_cast<size_t>(ZuvoHelper::RandomIndex(3)));
    for (int count : seen) EXPECT_GT(count, 60);

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ZuvoHelper::Shuffle(list);
    // A shuffle may by chance keep the order, so only the loss or doubling of an element counts as
    // a failure.
    EXPECT_TRUE(std::ranges::is_permutation(list, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    Node& crate = root->AddChild("Crate", {10, 0, 0});
    crate.SetScale(2);
    // The size (1, 2, 4) and the centre (0, 1, 0) are both doubled by the node's scale: x runs
    // from 9 to 11, y from 0 to 4 and z from -4 to 4.
    BoxCollider& box = crate.Add<BoxCollider>(Vec3(1, 2, 4), Vec3(0, 1, 0));
    for (int i = 0; i < 50; ++i) {
        const Vec3 point = ZuvoHelper::RandomPointInBox(box);
        EXPECT_LE(std::abs(point.x - 10), 1) << "scaled by the node";
        EXPECT_GE(point.y, 0);
        EXPECT_LE(point.y, 4);
        EXPECT_LE(std::abs(point.z), 4);
    }

    Receiver& owner = crate.Add<Receiver>();
    int called = 0;
    // The wait is tied to a component. Checks at 0.9 and 1.1 seconds close in on the one second
    // from both sides.
    ZuvoHelper::WaitAndCall(owner, 1, [&called] { ++called; });
    app.Wait(0.9f);
    EXPECT_EQ(called, 0);
    app.Wait(0.2f);
    EXPECT_EQ(called, 1);
}

} // namespace
} // namespace chirpo::Runner
