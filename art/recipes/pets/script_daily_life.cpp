/*
 * Writes a pet's everyday clips into a Model: arriving, idling, listening and talking, eating,
 * washing and being brushed, sleeping and waking. WriteDailyLife hands the same model to one
 * function per theme, which builds named clips from timed key poses, adds periodic layers for
 * breath, tail and small movements, and then marks the face over spans of time. In the loops, the
 * layers' periods divide the loop's length, so that the end meets the start; a new length or
 * period has to keep that.
 */
#include "art/recipes/pets/script_daily_life.h"
#include "art/recipes/pets/posing.h"

namespace chirpo::art::posing {
namespace {

/// Caught with its back turned, it jumps round and waves.
void Entrance(Model& script) {
    const Pose waving = Arm(68, 28, 0, 18) + Head(-4, 0, 13) + Chest(0, 0, 7) + Hips({0.02f, 0, 0});
    // The yaw goes from -150 to -70 and is gone at 0.66, and the first Jump spans the same 0.2 to
    // 0.66, so the pet comes round in the air and not on planted feet. The paw's swing runs from
    // 0.85 to 1.85, a little wider than the stretch from 0.98 to 1.75 in which the wave is held.
    Clip& clip = script.AddClip("enter", 2.2f)
                     .Key(0, Whole({}, {0, -150, 0}))
                     .Key(0.2f, Whole({}, {0, -150, 0}) + Head(0, 40))
                     .Key(0.42f, Whole({}, {0, -70, 0}) + Arms(70) + Head(-5, 15), Ease::InSine)
                     .Key(0.66f, Arms(35), Ease::OutSine)
                     .Key(0.98f, waving, Ease::OutBack)
                     .Key(1.75f, waving)
                     .Key(2.2f, {})
                     .Layer(Jump(0.2f, 0.66f, 0.3f))
                     .Layer(Swing(Arm(6, 0, 0, 26) + Chest(0, 0, 2), 0.32f, 0.85f, 1.85f))
                     .Layer(Wag(0.28f, 0.3f, 2.2f));
    Gape(clip, 1.1f, 1.6f);
    Surprise(clip, 0.3f, 1.6f);
    // Raised 0.05 seconds before the end of the clip, so a shorter clip needs an earlier time
    // here.
    clip.Raise(2.15f, "EnterGameEnd");
}

// Gives an idle clip its breath and tail. The breath's period is stretched or shrunk to fit a
// whole number of breaths near 2.8 seconds: 3.5 / 2.8 is 1.25, which rounds to 1, so one breath
// takes 3.5 seconds. A length under 1.4 would round to no breaths and divide by zero. The tail's
// 0.7 goes 4, 5 or 6 times into the lengths used below, so a new length is best a multiple of it.
Clip& Idling(Model& script, const std::string& name, float seconds, bool loops = false) {
    Clip& clip = loops ? script.AddLoop(name, seconds) : script.AddClip(name, seconds);
    return clip.Layer(Breathe(seconds / std::round(seconds / 2.8f))).Layer(Swing(Tail(16), 0.7f));
}

void Idle(Model& script) {
    Idling(script, "idle", 2.8f, true).Layer(Swing(Hips({0.012f, 0, 0}, {0, 0, 1}) + Head(0, 2, -3), 2.8f));

    const Pose peek = Head(-3, 32, -6) + Chest(0, 10) + Ears(8);
    // Unlike "idle" this plays once, so it ends on the empty pose. The look to the other side is
    // the same peek mirrored.
    Idling(script, "idle_look", 4.2f)
        .Key(0.2f, Head(2, -4))
        .Key(0.6f, peek, Ease::OutBack)
        .Key(1.3f, peek)
        .Key(1.85f, peek.Flipped(), Ease::InOutBack)
        .Key(2.5f, peek.Flipped())
        .Key(2.95f, Head(-2, 0, 14) + Ears(12), Ease::OutBack)
        .Key(3.6f, Head(-2, 0, 14))
        .Key(4.2f, {});

    // There are no keys here: a Hold carries the pose for the whole clip, and the tapping and
    // patting run from 0.4 to 2.4, clear of the 0.4 seconds at each end in which the pose comes
    // and goes. The mirrored arm has the opposite sign, so the paws pat in turn.
    Idling(script, "idle_tap", 2.8f)
        .Layer(Hold(kPawsOnBelly + Hips({-0.025f, 0, 0}) + Head(-5) + Foot({0, 0.02f, 0}, {-12, 0, 0}), 0, 2.8f, 0.4f))
        .Layer(Swing(Foot({0, 0.02f, 0}, {-12, 0, 0}), 0.45f, 0.4f, 2.4f))
        .Layer(Swing(Head(0, 0, 7) + Arm(0, 0, 14) + Arm(0, 0, -14).Flipped(), 0.9f, 0.4f, 2.4f));

    const Pose reaching = Arms(76, -8, 0, 10) + Chest(-9) + Head(-14) + Squash(-0.06f) + Ears(10);
    // It dips before the stretch and again after it, leans to one side and then the other while
    // reaching up, and shakes its head at the end. The yawn lies inside the span of the closed
    // eyes.
    Clip& stretch = Idling(script, "idle_stretch", 3.5f)
                        .Key(0.4f, Crouch(0.5f) + Arms(5, 35, 50) + Head(6))
                        .Key(1.1f, reaching + Chest(0, 0, 7))
                        .Key(1.9f, reaching + Chest(0, 0, -7))
                        .Key(2.35f, Crouch(0.5f) + Head(5), Ease::InOutCubic)
                        .Key(2.8f, {}, Ease::OutBack)
                        .Layer(Swing(Head(0, 14), 0.24f, 2.55f, 3.3f));
    Squint(stretch, 0.6f, 2.3f);
    Gape(stretch, 0.8f, 1.9f);
}

void Conversation(Model& script) {
    Clip& listen =
        script.AddLoop("listen", 2.4f)
            .Key(0, Arm(70, 22, 10, 30) + Head(0, -14, -9) + Chest(6, -8, -2) + Pose{{"EarR", {{0, 0, 12}}}} + Ears(8))
            .Layer(Breathe(2.4f, 0.7f))
            .Layer(Swing(Head(2.5f), 1.2f))
            .Layer(Wag(0.8f));
    // The two spans overlap by 0.1, and the second runs past the 2.4 second loop, so the
    // expression has no gap in the middle or at the end.
    Surprise(listen, 0, 1.3f);
    Surprise(listen, 1.2f, 2.5f);

    const Pose explaining = Arm(38, 40, 30, 15) + Arm(8, 15, 25).Flipped() + Chest(0, -6, 2) + Head(-3, 5, 6);
    // Each gesture is struck at 0, 0.8 or 1.6 and relaxes to a weaker form 0.4 later. The nod has
    // that same 0.4 as its period, which keeps the head in time with the paws.
    script.AddLoop("talk", 2.4f)
        .Key(0, explaining)
        .Key(0.4f, explaining * 0.7f)
        .Key(0.8f, explaining.Flipped(), Ease::OutBack)
        .Key(1.2f, explaining.Flipped() * 0.7f)
        .Key(1.6f, Arms(42, 25, 20, 20) + Head(-6), Ease::OutBack)
        .Key(2, Arms(22, 30, 30))
        .Layer(Swing(Head(3.5f) + Squash(0.012f), 0.4f))
        .Layer(Wag(0.4f));

    script.AddLoop("think", 3)
        .Key(0, Arm(52, 66, 48, 28) + Arm(8, 45, 50).Flipped() + Head(-12, -12, 11) + Hips({-0.02f, 0, 0}))
        .Layer(Swing(Arm(0, 0, 8), 0.5f))
        .Layer(Swing(Head(0, 7, -3), 3))
        .Layer(Breathe(3))
        .Layer(Wag(1.5f));
}

void Meal(Model& script) {
    // Chewing shakes the head until 0.8, the swallow at 0.85 stretches the body and 1.05 squashes
    // it, and then the paws rub the belly until just before the end.
    Clip& eat = script.AddClip("eat", 1.7f)
                    .Key(0.1f, Chest(7) + Head(-3) + Arms(44, 46, 62, 14), Ease::OutQuad)
                    .Key(0.7f, Arms(40, 48, 66, 16) + Head(5))
                    .Key(0.85f, kPawsOnBelly + Head(-12) + Squash(-0.06f))
                    .Key(1.05f, kPawsOnBelly + Head(-5) + Squash(0.06f) + Ears(15), Ease::OutBack)
                    .Key(1.4f, kPawsOnBelly + Head(-4))
                    .Key(1.7f, {})
                    .Layer(Swing(Squash(0.055f, "Head") + Head(3), 0.22f, 0.05f, 0.8f))
                    .Layer(Swing(Arm(7, 0, 8) + Head(0, 0, 7), 0.4f, 0.9f, 1.65f))
                    .Layer(Wag(0.25f, 0.5f, 1.7f));
    Squint(eat, 0.8f, 1.4f);
}

void Washing(Model& script) {
    // The head's swing passes -1 and 1e3 as its span only to reach the last argument, the offset
    // that sets it out of step with the hips; the span covers the whole loop.
    Clip& bath = script.AddLoop("bath", 1.6f)
                     .Key(0, Head(-11) + Arms(32, 38, 35))
                     .Layer(Swing(Hips({0.015f, 0, 0}, {0, 8, 0}) + Chest(0, 0, 4), 0.8f))
                     .Layer(Swing(Head(0, 13, 6), 0.8f, -1, 1e3f, -0.15f))
                     .Layer(Swing(Arm(16) + Arm(-16).Flipped() + Squash(0.015f), 0.4f))
                     .Layer(Wag(0.4f));
    Squint(bath, 0, 1.1f);

    // The head leans after the brush; the sides are the screen's.
    const std::pair<const char*, Pose> leans[] = {{"brush", {}},
                                                  {"brush_left", Head(0, 20, -5) + Chest(0, 5)},
                                                  {"brush_right", Head(0, -20, 5) + Chest(0, -5)},
                                                  {"brush_up", Head(-14) + Chest(-3)},
                                                  {"brush_down", Head(12) + Chest(3)}};
    // A positive yaw turns the pet to its own right, which is the screen's left, hence the 20 for
    // "brush_left".
    for (const auto& [name, lean] : leans) {
        Clip& brush = script.AddLoop(name, 2).Key(0, lean + Head(-4) + Arms(10, 20, 25));
        Gape(brush.Layer(Breathe(2, 0.7f)).Layer(Wag(0.5f)), 0, 0.3f);
        // Eight openings, 0.25 apart and 0.3 long, overlap by 0.05; the last ends at 2.05, just
        // past the loop.
        for (int i = 1; i < 8; ++i) Gape(brush, i * 0.25f, i * 0.25f + 0.3f);
    }
}

void Night(Model& script) {
    // The jaw rises a little, so that the smile closes in sleep.
    const Pose asleep = kPawsOnBelly + Head(7, 6, -12) + Ears(-14) + Tail(25) + Pose{{"Jaw", {{-12, 0, 0}}}};
    // The breath lasts the whole loop, so starting it half a second late shifts its phase without
    // breaking the seam.
    script.AddLoop("sleep", 3.6f).Key(0, asleep).Layer([](float t) { return Breathe(3.6f, 2.4f)(t - 0.5f); });

    const Pose stretching = Arms(76, 0, 0, 10) + Chest(-6) + Head(-12) + Squash(-0.07f);
    // Starts on the very pose that "sleep" holds, so that the one can follow the other without a
    // jump.
    Clip& wake = script.AddClip("wake", 2.4f)
                     .Key(0, asleep)
                     .Key(0.7f, stretching + Chest(0, 0, 5))
                     .Key(1.2f, stretching + Chest(0, 0, -5))
                     .Key(1.55f, Crouch(0.5f), Ease::InOutCubic)
                     .Key(2, Ears(14), Ease::OutBack)
                     .Key(2.4f, {})
                     .Layer(Swing(Head(0, 15), 0.24f, 1.55f, 2.3f));
    Gape(wake, 0.4f, 1.2f);
    Squint(wake, 0.3f, 1.4f);
}

} // namespace

void WriteDailyLife(Model& script) {
    for (auto write : {Entrance, Idle, Conversation, Meal, Washing, Night}) write(script);
}

} // namespace chirpo::art::posing
