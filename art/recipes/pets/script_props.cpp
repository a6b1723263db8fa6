#include "art/recipes/pets/script_props.h"
#include "art/recipes/pets/posing.h"
#include "art/recipes/pets/prop_tricks.h"

// Props come in from the pet's left (the screen's right) and leave to its right, and every time below is the moment
// its prop's sequence in the yard reaches that point.
namespace chirpo::art::posing {
namespace {

/// Watches something come from the left, crouching a little as it nears.
Pose Watching(float amount) { return Head(8, -30 * amount, -6 * amount) + Chest(0, -10 * amount) + Ears(20 * amount); }

/// Kicks a ball up from its right foot at 1.4, 2.1 and 2.8, sends it sky-high at 3.5 and watches it go.
void KeepyUppy(Clip& clip) {
    const Pose kick = Foot({0.02f, 0.16f, 0.14f}, {-50, 0, 0}) + Hips({0.04f, 0, 0}, {0, 0, -6}) + Arms(42, 10) +
                      Head(14) + Squash(-0.04f);
    const Pose ready = Crouch(0.35f) + Head(18) + Arms(25, 10);
    clip.Key(0.3f, Watching(0.8f) + Crouch(0.3f)).Key(1.1f, Watching(0.3f) + ready + Head(10));
    // After each kick the foot is set down before the pet rocks back, so that the overshoot does not drag it along.
    for (const float at : {1.4f, 2.1f, 2.8f}) {
        clip.Key(at - 0.12f, ready, Ease::InQuad)
            .Key(at, kick, Ease::OutQuad)
            .Key(at + 0.14f, Head(-10) + Arms(36, 10) + Squash(-0.02f), Ease::InOutSine)
            .Key(at + 0.26f, Head(-16) + Arms(30, 10) + Squash(-0.03f), Ease::OutBack)
            .Key(at + 0.5f, ready + Head(-4));
    }
    const Pose bigKick = kick + Foot({0, 0.06f, 0.06f}, {-25, 0, 0}) + Arms(60, -10) + Squash(-0.08f);
    clip.Key(3.38f, ready + Crouch(0.3f), Ease::InQuad)
        .Key(3.5f, bigKick, Ease::OutQuad)
        .Key(3.75f, Head(-24, 4) + Arms(52, 0) + Chest(-5) + Squash(-0.03f), Ease::InOutSine)
        .Key(3.9f, Head(-32, 8) + Arms(40, 20) + Chest(-8), Ease::OutBack)
        .Key(4.5f, Head(-18, 38, 10) + Chest(-4, 16) + Arms(30, 25, 20))
        .Key(4.8f, kTaDa + Head(-6, 10, 6), Ease::OutBack)
        .Key(5.2f, {})
        .Layer(Wag(0.25f, 0, 5.2f));
    Surprise(clip, 0, 0.9f);
    Surprise(clip, 3.6f, 4.9f);
    Squint(clip, 4.7f, 5.1f);
}

/// Something thrown from the left is snapped up at `catchAt` and chewed.
void CatchInMouth(Clip& clip, float catchAt) {
    clip.Key(0.35f, Watching(1) + Arms(20, 20) + Head(-10), Ease::OutBack)
        .Key(catchAt - 0.3f, Watching(0.4f) + Crouch(0.5f) + Head(-6), Ease::InOutSine)
        .Key(catchAt, Head(-16, -8) + Chest(-6) + Arms(45, 25) + Squash(-0.08f), Ease::OutQuad)
        .Key(catchAt + 0.25f, Head(6) + Crouch(0.4f) + Squash(0.06f) + Arms(20, 30, 30), Ease::OutBack)
        .Key(catchAt + 0.5f, Head(2) + Arms(15, 40, 40))
        .Key(3.5f, Head(4, 0, 6) + Arms(15, 40, 40))
        .Key(3.85f, kPawsOnBelly + Head(-6, 0, -5), Ease::OutBack)
        .Key(4.2f, {})
        .Layer(Jump(catchAt - 0.2f, catchAt + 0.2f, 0.12f))
        .Layer(Swing(Head(5) + Squash(0.04f, "Head"), 0.35f, catchAt + 0.5f, 3.5f))
        .Layer(Wag(0.22f, catchAt, 4.2f));
    Surprise(clip, 0.2f, catchAt);
    Gape(clip, catchAt - 0.3f, catchAt);
    Squint(clip, catchAt + 0.6f, 3.4f);
}

/// Follows something to its right paw, takes it at `catchAt` and holds it up. `low` reaches down to the lawn.
void PawCatch(Clip& clip, float catchAt, bool low) {
    const Pose reach = low ? Crouch(1.1f) + Chest(24) + Head(20) + Arm(22, 55, 10) + Arm(25, 20).Flipped()
                           : Arm(55, 45, 15) + Arm(30, 20).Flipped() + Head(4, 10) + Chest(0, 8);
    const Pose proud = Arm(86, 20, 10, 20) + Arm(30, 30, 45).Flipped() + Head(-14, 12, 8) + Chest(-6) + Squash(-0.06f);
    clip.Key(0.4f, Watching(1) + Crouch(0.2f), Ease::OutBack)
        .Key(catchAt * 0.6f + 0.2f, Watching(0.6f) + Head(low ? 12 : 0))
        .Key(catchAt - 0.25f, reach * 0.7f + Watching(0.2f), Ease::InOutSine)
        .Key(catchAt, reach, Ease::OutQuad)
        .Key(catchAt + 0.3f, reach * 0.6f + Squash(0.05f), Ease::OutQuad)
        .Key(catchAt + 0.7f, proud, Ease::OutBack)
        .Key(clip.Seconds - 0.5f, proud + Head(0, -10))
        .Key(clip.Seconds, {})
        .Layer(Wag(0.22f, catchAt, clip.Seconds));
    Surprise(clip, 0.2f, catchAt);
    Squint(clip, catchAt + 0.7f, clip.Seconds - 0.4f);
}

/// Brings both paws to its mouth and nibbles, with a bite at each of `bites`. A long neck bows further to the paws.
void Munch(Clip& clip, std::vector<float> bites, float neck) {
    const float stoop = neck / 0.3f;
    const Pose holding = Arms(52, 58, 115, 20) + Head(4 + 20 * stoop) + Chest(4 + 8 * stoop);
    clip.Key(0.3f, Arms(25, 40, 40) + Head(10) + Ears(15), Ease::OutQuad).Key(0.75f, holding, Ease::OutBack);
    for (const float bite : bites) {
        clip.Key(bite - 0.3f, holding + Head(-10) + Chest(-4), Ease::InOutSine)
            .Key(bite, holding + Head(10) + Squash(0.06f, "Head"), Ease::OutQuad)
            .Key(bite + 0.25f, holding + Squash(-0.03f, "Head"), Ease::OutBack);
        Gape(clip, bite - 0.3f, bite);
    }
    clip.Key(bites.back() + 0.4f, kPawsOnBelly + Head(-6, 0, 8), Ease::OutBack)
        .Key(clip.Seconds - 0.3f, kPawsOnBelly + Head(-4, 0, -6))
        .Key(clip.Seconds, {})
        .Layer(Swing(Head(3) + Squash(0.03f, "Head"), 0.24f, 0.8f, bites.back() - 0.35f))
        .Layer(Wag(0.3f, 0, clip.Seconds));
    Squint(clip, bites.back() + 0.3f, clip.Seconds - 0.1f);
}

/// Watches a ball or a bone hop before it, then pounces after it to the right at 3.6 and back at 4.7. A ball is
/// cheered; a bone is sniffed where it lands, and carried off with a proud waggle.
void Chase(Clip& clip, bool bone) {
    const Pose bow = Crouch(0.9f) + Chest(30) + Head(-18) + Arms(15, 55, 10) + Tail(0, 35);
    const Pose out = Whole({-0.3f, 0, 0}, {0, 30, 0});
    const Pose sniff = out + Crouch(0.9f) + Chest(16) + Head(26, 14, -6) + Arms(12, 45, 20) + Ears(10);
    clip.Key(0.4f, Watching(1), Ease::OutBack)
        .Key(1, bow + Head(0, -20), Ease::InOutSine)
        .Key(3.3f, bow)
        .Key(3.6f, Crouch(1.2f) + Chest(20) + Arms(10, 50), Ease::InQuad)
        .Key(3.85f, out + Arms(70, 40) + Feet({0, 0.1f, -0.06f}, {30, 0, 0}) + Chest(-10), Ease::OutQuad)
        .Key(4.05f, bone ? sniff : out + Crouch(0.8f) + Arms(20, 50) + Head(14, 10), Ease::OutQuad)
        .Key(4.65f, bone ? sniff + Head(-8, -24) : out + Head(0, -30) + Crouch(0.5f))
        .Key(4.9f, bone ? Head(-14, 0, 10) + Chest(-6) + kPawsOnBelly : Arms(55) + Head(-8), Ease::OutQuad)
        .Key(5.05f, Crouch(0.6f), Ease::InQuad)
        .Key(5.4f, {}, Ease::OutBack)
        .Layer(Swing(Head(10) + Ears(12), 0.83f, 1.1f, 3.6f, 0.25f))
        .Layer(Swing(Hips({0.04f, 0, 0}, {0, 12, 0}), 0.4f, 1, 3.4f))
        .Layer(Jump(3.6f, 4.05f, 0.22f))
        .Layer(Jump(4.65f, 5.05f, 0.16f))
        .Layer(Wag(0.2f, 0.8f, 5.4f));
    if (bone)
        clip.Layer(Swing(Head(5, 0, 0), 0.16f, 4.1f, 4.6f))
            .Layer(Swing(Hips({0.03f, 0, 0}, {0, 0, 4}) + Head(0, 0, -6), 0.3f, 4.85f, 5.4f));
    Surprise(clip, 0.2f, 1.2f);
    Surprise(clip, 3.5f, 4.4f);
    if (bone) Squint(clip, 4.15f, 4.55f);
}

/// A ball lands on its nose at 1.1, is flicked up at 2.3 and tossed off to the right at 3.7; then it claps.
void NoseBalance(Clip& clip) {
    const Pose balancing = Head(-34) + Chest(-12) + Arms(50, 10);
    clip.Key(0.4f, Watching(1) + Head(-14), Ease::OutBack)
        .Key(1, balancing + Crouch(0.3f))
        .Key(1.15f, balancing + Squash(0.05f), Ease::OutQuad)
        .Key(2.2f, balancing)
        .Key(2.32f, balancing + Head(-8) + Squash(-0.05f), Ease::OutQuad)
        .Key(2.6f, balancing)
        .Key(3.5f, balancing + Crouch(0.4f) + Head(6))
        .Key(3.72f, Head(-30, 30) + Chest(-10, 12) + Arms(60, 20) + Squash(-0.07f), Ease::OutQuad)
        .Key(4.1f, Head(-6, 20) + Arms(45, 55, 20), Ease::OutBack)
        .Key(5.2f, Head(-6, 10) + Arms(45, 55, 20))
        .Key(5.6f, {})
        .Layer(Swing(Head(0, 0, 5) + Chest(0, 0, 3) + Arms(0, 0, 0, 6), 0.9f, 1.3f, 3.4f))
        .Layer(Swing(Arms(0, 16, 25), 0.24f, 4.15f, 5.2f))
        .Layer(Wag(0.25f, 3.8f, 5.6f));
    Surprise(clip, 0.2f, 1.2f);
    Squint(clip, 4.1f, 5.2f);
}

/// Sits in a pool and slaps the water at 0.7, 1.8 and 3.
void Splash(Clip& clip) {
    const Pose sitting = Crouch(0.6f) + Head(-6);
    clip.Key(0.3f, sitting + Arms(60, 10), Ease::OutBack);
    for (const float slap : {0.7f, 1.8f, 3.0f}) {
        clip.Key(slap - 0.25f, sitting + Arms(75, 5) + Head(-10) + Squash(-0.04f), Ease::OutQuad)
            .Key(slap, sitting + Arms(10, 40) + Head(8) + Squash(0.06f), Ease::InQuad)
            .Key(slap + 0.45f, sitting + Arms(45, 20) + Head(-4, 0, slap > 1 ? 8 : -8), Ease::OutBack);
    }
    clip.Key(4.2f, sitting + kTaDa * 0.6f).Key(4.6f, {}).Layer(Wag(0.2f, 0, 4.6f));
    Squint(clip, 0.6f, 1.1f);
    Squint(clip, 1.7f, 2.2f);
    Squint(clip, 2.9f, 4.3f);
}

/// Holds a mirror up in its right paw, turns to see each side of its face and blows itself a kiss.
void Admire(Clip& clip) {
    const Pose holding = Arm(78, 30, 55, 25) + Head(-4);
    clip.Key(0.45f, holding + Head(0, 0, 10) + Squash(-0.04f), Ease::OutBack)
        .Key(1.1f, holding + Head(0, 22, 8))
        .Key(1.8f, holding + Head(0, -18, -8))
        .Key(2.2f, holding + Arm(55, 60, 100).Flipped() + Head(-8, 0, 6), Ease::OutQuad)
        .Key(2.5f, holding + Arm(70, 50, 10).Flipped() + Head(-10) + Squash(-0.05f), Ease::OutBack)
        .Key(3.7f, holding + Arm(40, 30, 20).Flipped() + Head(0, 10, 10))
        .Key(4.2f, kPawsOnBelly + Head(0, 0, 6))
        .Key(4.6f, {})
        .Layer(Swing(Hips({0.02f, 0, 0}, {0, 6, 0}), 0.8f, 2.6f, 3.8f))
        .Layer(Wag(0.35f, 0, 4.6f));
    Squint(clip, 2.1f, 2.7f);
    Gape(clip, 2.2f, 2.45f);
}

/// Glad to find water: it hops, looks down into the trough, and the drink follows on from about 2 seconds.
void Thirsty(Clip& clip) {
    const Pose drinking = Head(34) + Chest(20) + Arms(15, 35, 30) + Crouch(0.3f);
    clip.Key(0.3f, Crouch(0.5f) + Head(6), Ease::OutQuad)
        .Key(0.65f, kTaDa * 0.7f + Head(-10), Ease::OutBack)
        .Key(1.3f, Arms(20, 30, 30) + Head(16))
        .Key(2.6f, drinking, Ease::InOutSine)
        .Key(clip.Seconds - 0.4f, drinking)
        .Key(clip.Seconds, {})
        .Layer(Jump(0.3f, 0.75f, 0.18f))
        .Layer(Wag(0.25f, 0, 2.6f));
    Surprise(clip, 0.2f, 1.2f);
}

void Drink(Model& script) {
    Clip& drink = script.AddLoop("action4_1", 1.28f)
                      .Key(0, Head(34) + Chest(20) + Arms(15, 35, 30) + Crouch(0.3f))
                      .Layer(Swing(Head(4) + Squash(0.03f, "Head"), 0.32f))
                      .Layer(Breathe(1.28f, 0.6f))
                      .Layer(Wag(0.32f));
    for (const float lap : {0.f, 0.32f, 0.64f, 0.96f}) Gape(drink, lap, lap + 0.12f);
    Squint(drink, 0, 1.28f);
}

void Write(Clip& clip, const pets::PropTrick& trick, const pets::Species& species) {
    using pets::Trick;
    const std::vector<float>& at = trick.moments;
    switch (trick.trick) {
    case Trick::KeepyUppy: return KeepyUppy(clip);
    case Trick::CatchInMouth: return CatchInMouth(clip, at.at(0));
    case Trick::PawCatch: return PawCatch(clip, at.at(0), false);
    case Trick::ScoopUp: return PawCatch(clip, at.at(0), true);
    case Trick::Munch: return Munch(clip, at, species.neck);
    case Trick::Chase: return Chase(clip, false);
    case Trick::FetchBone: return Chase(clip, true);
    case Trick::NoseBalance: return NoseBalance(clip);
    case Trick::Splash: return Splash(clip);
    case Trick::Admire: return Admire(clip);
    case Trick::Thirsty: return Thirsty(clip);
    }
}

} // namespace

void WritePropTricks(Model& script, const pets::Species& species) {
    Drink(script);
    for (const pets::PropTrick& trick : pets::PropTricksOf(species.name)) {
        const std::string name = "action" + std::to_string(trick.action);
        std::erase_if(script.Clips, [&](const Clip& clip) { return clip.Name == name; });
        Write(script.AddClip(name, trick.seconds), trick, species);
    }
}

} // namespace chirpo::art::posing
