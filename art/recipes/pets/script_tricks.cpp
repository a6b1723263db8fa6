/*
 * Writes the pet's answers to touch, "touch1" to "touch6", its common big actions, "action1" to
 * "action5", and "cheer" into a Model. Each function adds one clip: key poses carry the acting,
 * layers add hops, spins and shaking, and calls on the clip then set the eyes and mouth. Reel and
 * TaDa are shared endings that add to a clip already begun. WritePropTricks erases an action clip
 * of the same name before it adds its own, so it has to run after WriteTricks for a species' trick
 * to take the common one's place.
 */
#include "art/recipes/pets/script_tricks.h"
#include "art/recipes/pets/posing.h"

namespace chirpo::art::posing {
namespace {

/// The head goes round in circles, and the body after it.
void Reel(Clip& clip, float from, float to, float period, float amount) {
    // The tilt and the nod share a period but lie a quarter of a cycle apart, which turns two
    // straight swings into a circle. The body's smaller offset of 0.12 makes it move out of step
    // with the head. `amount` scales the three alike, so a stronger reel keeps its shape.
    clip.Layer(Swing(Head(0, 0, 14) * amount, period, from, to))
        .Layer(Swing(Head(10) * amount, period, from, to, 0.25f))
        .Layer(Swing((Chest(0, 0, 6) + Hips({-0.025f, 0, 0})) * amount, period, from, to, 0.12f));
}

/// Squashed like a rubber toy, it springs back and sees stars.
void Bonk(Model& script) {
    // The squash goes from flat to stretched at 0.3 and slightly flat again at 0.5, a rebound that
    // dies away.
    Clip& clip = script.AddClip("touch1", 1.4f)
                     .Key(0.1f, Crouch(1.3f) + Squash(0.16f, "Head") + Arms(55) + Ears(40), Ease::OutCubic)
                     .Key(0.3f, Squash(-0.1f) + Squash(-0.06f, "Head") + Arms(10), Ease::OutQuad)
                     .Key(0.5f, Squash(0.04f) + Arms(25, 10, 15))
                     .Key(1, Arms(20, 10, 15))
                     .Key(1.4f, {});
    Reel(clip, 0.3f, 1.35f, 0.5f, 1);
    // The closed eyes last until 0.35 and the wide ones begin at 0.3, so the two overlap and the
    // face does not fall back to rest between them. The reeling starts at 0.3 too, once the body
    // has sprung up.
    Squint(clip, 0, 0.35f);
    Surprise(clip, 0.3f, 1.1f);
}

void BellyLaugh(Model& script) {
    // The slow keys rock the body forward, back and forward again, while a swing of 0.16 seconds
    // shakes it with laughter, nearly nine times between 0.05 and 1.45.
    Clip& clip = script.AddClip("touch2", 1.8f)
                     .Key(0.12f, kPawsOnBelly + Hips({0, -0.02f, -0.06f}) + Chest(17) + Head(-4), Ease::OutBack)
                     .Key(0.55f, kPawsOnBelly + Hips({0, 0, 0.03f}) + Chest(-11, 0, 5) + Head(-15, 0, 5))
                     .Key(0.95f, kPawsOnBelly + Hips({0, 0, 0.03f}) + Chest(-9, 0, -5) + Head(-13, 0, -6))
                     .Key(1.35f, kPawsOnBelly + Chest(9) + Crouch(0.3f))
                     .Key(1.8f, {})
                     .Layer(Swing(Squash(0.03f) + Arms(4) + Head(2), 0.16f, 0.05f, 1.45f))
                     .Layer(Wag(0.25f, 0, 1.8f));
    Squint(clip, 0.15f, 1.3f);
}

/// Holds up its left foot and hops about on the other.
void SoreToe(Model& script) {
    // Posed for the right foot and then mirrored as a whole. The arm that is already flipped
    // inside the brackets is therefore flipped back and ends up on the right.
    const Pose nursing = (Foot({0.05f, 0.17f, 0.17f}, {-55, 10, 0}) + Arm(10, 50, 15) + Arm(65, 0, 0, 15).Flipped() +
                          Hips({-0.05f, 0, 0}, {0, 0, 7}) + Chest(7, 8, -4) + Head(7, 12))
                             .Flipped();
    Clip& clip = script.AddClip("touch3", 1.95f)
                     .Key(0.14f, nursing + Squash(-0.07f) + Head(-18) + Ears(35), Ease::OutBack)
                     .Key(0.4f, nursing)
                     .Key(1.45f, nursing)
                     .Key(1.8f, {});
    // Each hop lasts 0.24 and the next starts 0.12 after it lands. The last one lands at 1.36,
    // before the foot is let go at 1.45, so the pet does not hop on while the foot goes down.
    for (float time : {0.4f, 0.76f, 1.12f}) clip.Layer(Jump(time, time + 0.24f, 0.11f));
    Squint(clip, 0, 0.4f);
    Worry(clip, 0, 1.5f);
}

/// Shakes the tickle out of its right foot.
void TicklishToe(Model& script) {
    const Pose kicking = Foot({0.1f, 0.15f, 0.15f}, {-45, 15, 15}) + Hips({-0.06f, 0, 0}, {-5, 0, 10}) +
                         Arms(32, 52, 45) + Head(-7, 0, 8);
    // The foot's fast shake stops at 1.1, just after the kick is released at 1.05, and the key at
    // 1.27 has no foot in it, so the foot comes down into the crouch.
    Clip& clip = script.AddClip("touch4", 1.55f)
                     .Key(0.16f, kicking + Ears(25), Ease::OutBack)
                     .Key(1.05f, kicking)
                     .Key(1.27f, Crouch(0.5f), Ease::InQuad)
                     .Key(1.55f, {}, Ease::OutBack)
                     .Layer(Swing(Foot({0, 0.035f, 0.03f}, {-22, 0, 0}) + Squash(0.015f), 0.17f, 0.15f, 1.1f))
                     .Layer(Swing(Head(0, 11) + Chest(0, -5), 0.33f, 0.15f, 1.2f))
                     .Layer(Wag(0.2f, 0, 1.5f));
    Squint(clip, 0.2f, 1.05f);
}

/// Swiped to the left, it is spun right round.
void Spun(Model& script) {
    // The Jump and the Turn have the same span, 0.08 to 0.68, so the whole spin happens in the
    // air. After landing, the chest and head swing on to 20 and back to -10 before they come to
    // rest.
    Clip& clip = script.AddClip("touch5", 1.5f)
                     .Key(0.1f, Head(0, 35, -8) + Chest(0, 15) + Arms(30), Ease::OutQuad)
                     .Key(0.4f, Arms(62))
                     .Key(0.75f, Arms(40) + Chest(0, 20) + Head(0, 20))
                     .Key(1.05f, Arms(15) + Chest(0, -8) + Head(0, -10))
                     .Key(1.5f, {})
                     .Layer(Jump(0.08f, 0.68f, 0.2f))
                     .Layer(Turn(Whole({}, {0, 360, 0}), 0.08f, 0.68f));
    Squint(clip, 0, 0.25f);
    Surprise(clip, 0.2f, 1.2f);
}

/// Swiped to the right, it tips on to one foot and flails for balance.
void Teeter(Model& script) {
    const auto tipped = [](float amount) {
        // The arms stay outside the scaled part: tipped(0.7f) rolls the hips by 14 in place of 20,
        // but the arms are held out as far as before, ready for the flailing.
        return (Hips({-0.09f, 0, 0}, {0, 0, 20}) + Foot({0.1f, 0.16f, 0}, {0, 0, 35}) + Head(0, 0, -14)) * amount +
               Arms(52, 10);
    };
    // The amounts 1, 0.7 and 1.1 make it almost recover before it tips furthest, and then it drops
    // on to both feet at 1.12. Two arm swings a quarter of a cycle apart make the paws go round in
    // circles.
    Clip& clip = script.AddClip("touch6", 1.7f)
                     .Key(0.18f, tipped(1) + Head(0, -22, 18), Ease::OutBack)
                     .Key(0.5f, tipped(0.7f))
                     .Key(0.8f, tipped(1.1f))
                     .Key(1.12f, Crouch(0.9f) + Chest(0, 0, -8) + Arms(20), Ease::InCubic)
                     .Key(1.4f, Chest(0, 0, 3) + Squash(-0.02f))
                     .Key(1.7f, {})
                     .Layer(Swing(Arms(20), 0.26f, 0.1f, 1.05f))
                     .Layer(Swing(Arms(0, 28), 0.26f, 0.1f, 1.05f, 0.25f));
    Worry(clip, 0, 1.1f);
    Squint(clip, 1.08f, 1.3f);
}

/// Ends a trick with its arms thrown wide.
void TaDa(Clip& clip, float time) {
    // Needs a clip whose own keys end before `time`, and `time` must be more than 0.65 below the
    // clip's length, or the pose at time + 0.25 would come after the one at Seconds - 0.4. For the
    // somersault, 1.8 in a 3 second clip gives keys at 1.8, 2.05, 2.6 and 3. The final empty pose
    // is added here, so callers leave it out.
    Surprise(clip, time, clip.Seconds - 0.3f);
    clip.Key(time, Crouch(0.4f) + Arms(10, 35, 40))
        .Key(time + 0.25f, kTaDa + Head(0, 0, 7), Ease::OutBack)
        .Key(clip.Seconds - 0.4f, kTaDa + Head(0, 0, 3))
        .Key(clip.Seconds, {})
        .Layer(Wag(0.25f, time, clip.Seconds));
}

void Somersault(Model& script) {
    const Pose tucked = Feet({0, 0.12f, 0.14f}, {-50, 0, 0}) + Arms(15, 50, 35) + Chest(14) + Head(10);
    // The turn, 0.62 to 1.34, lies inside the flight, 0.55 to 1.4, so the pet leaves the ground
    // before it tips over and is upright again before it lands. The tuck is held in the middle of
    // the turn.
    Clip& clip = script.AddClip("action1", 3)
                     .Key(0.42f, Arms(5, -40) + Chest(14) + Head(-8))
                     .Key(0.66f, Arms(75, 25) + Head(-14), Ease::OutQuad)
                     .Key(0.9f, tucked)
                     .Key(1.15f, tucked)
                     .Key(1.4f, Arms(55))
                     .Layer(Jump(0.55f, 1.4f, 0.55f))
                     .Layer(Turn(Tumble(-360), 0.62f, 1.34f));
    TaDa(clip, 1.8f);
}

void Pirouette(Model& script) {
    const Pose poised = Arms(68, 15, 10, 15) + Foot({0.06f, 0.14f, -0.1f}, {45, 0, 15}) + Head(-9) + Squash(-0.05f);
    // Three full turns, 1080 degrees, bring it back to face the front, and any other number that
    // is not a multiple of 360 would leave it turned away. The Hold raises the body slightly for a
    // little longer than the spin, from 0.45 to 2.05.
    Clip& clip = script.AddClip("action2", 4.3f)
                     .Key(0.42f, Crouch(0.8f) + Chest(0, -32) + Head(0, 20) + Arms(35, 30, 35))
                     .Key(0.75f, poised)
                     .Key(1.8f, poised)
                     .Key(2.1f, Crouch(0.5f) + Chest(0, 22) + Arms(35))
                     .Key(2.5f, Arms(30, 10, 10) + Ears(-10))
                     .Key(3.3f, Arms(25, 10, 10))
                     .Key(3.9f, kPawsOnBelly + Head(-4, 0, 9))
                     .Key(4.3f, {})
                     .Layer(Hold(Whole({0, 0.05f, 0}), 0.45f, 2.05f))
                     .Layer(Turn(Whole({}, {0, 1080, 0}), 0.5f, 2))
                     .Layer(Swing(Head(0, 17), 0.2f, 3.3f, 3.85f));
    // The dizziness takes over at 2, when the spin stops, and fades out as the head shake begins
    // at 3.3.
    Reel(clip, 2, 3.4f, 0.65f, 1.3f);
    Worry(clip, 2, 3.3f);
    Squint(clip, 3.3f, 3.8f);
}

/// A sneeze so big that it lands the pet on its bottom.
void Sneeze(Model& script) {
    const Pose tickled = Head(-19) + Chest(-11) + Arms(45, 20, 25) + Squash(-0.08f) + Ears(20);
    const Pose back = Whole({0, 0, -0.25f});
    // `seated` already includes the shift back, so scaling it scales the shift too: at 1.85, in
    // mid-air, the pet is 0.175 back, and at 2.05 it lands at the full 0.25.
    const Pose seated =
        back + Hips({0, -0.14f, 0}, {-12, 0, 0}) + Feet({0.06f, 0.05f, 0.2f}, {-70, 15, 0}) + Tail(0, 30);
    // The tickle builds, ebbs to 0.2 and then swells beyond its full strength before the sneeze at
    // 1.6. The way home is in the last hop: the key at 3.78 has no shift back, so the pet moves
    // forward to its own spot while the Jump from 3.42 has it off the ground.
    Clip& clip = script.AddClip("action3", 4.2f)
                     .Key(0.45f, tickled * 0.5f)
                     .Key(0.8f, tickled * 0.2f)
                     .Key(1.45f, tickled * 1.15f)
                     .Key(1.6f, Chest(24) + Head(14) + Arms(30, -35) + Squash(0.13f) + Ears(55), Ease::InQuad)
                     .Key(1.85f, seated * 0.7f + Whole({0, 0.32f, 0}) + Arms(65, 25) + Chest(12), Ease::OutQuad)
                     .Key(2.05f, seated + Arms(55), Ease::InQuad)
                     .Key(2.13f, seated + Squash(0.16f) + Arms(35) + Chest(12), Ease::OutQuad)
                     .Key(2.4f, seated + Arms(25) + Chest(8), Ease::OutBack)
                     .Key(2.7f, seated + kPawsOnBelly + Chest(8) + Head(0, 0, 11))
                     .Key(3.2f, seated + kPawsOnBelly + Chest(10) + Head(0, 0, -7))
                     .Key(3.4f, seated + Chest(20) + Arms(20, -20))
                     .Key(3.78f, Arms(35))
                     .Key(4.2f, {})
                     .Layer(Swing(Feet({}, {0, 16, 0}) + Squash(0.02f), 0.2f, 2.55f, 3.25f))
                     .Layer(Jump(3.42f, 3.78f, 0.2f));
    Squint(clip, 0.25f, 0.55f);
    Squint(clip, 1, 2.25f);
    Gape(clip, 0.9f, 1.5f);
    Worry(clip, 0.2f, 1.5f);
    Surprise(clip, 2, 2.7f);
}

void StarJumps(Model& script) {
    Clip& clip = script.AddClip("action4", 4.1f);
    for (int i = 0; i < 4; ++i) {
        // Take-offs fall at 0.35, 1, 1.65 and 2.3. The twist is 0, -8, 16 and -24 degrees and the
        // height rises from 0.2 to 0.35, so the first star is straight and low and the later ones
        // grow wilder on alternate sides.
        const float takeOff = 0.35f + 0.65f * i, side = i % 2 ? -1 : 1;
        const Pose star = Arms(78) + Feet({0.13f, 0.06f, 0}, {0, 0, 30}) + Head(-7) + Tumble(-4);
        clip.Key(takeOff, Arms(0, 10))
            .Key(takeOff + 0.2f, star + Whole({}, {0, side * 8 * i, side * 3 * i}), Ease::OutQuad)
            .Key(takeOff + 0.42f, Arms(15), Ease::InQuad)
            .Layer(Jump(takeOff, takeOff + 0.42f, 0.2f + 0.05f * i));
    }
    // The last star lands at 2.72, so the ending starts after its keys.
    TaDa(clip, 2.98f);
}

/// Three notes, a long high one, and a bow.
void Song(Model& script) {
    const Pose offering = Arm(58, 22, 5, 12) + Arm(8, 48, 50).Flipped() + Chest(-3, 9, -5) + Head(-8, 12, -7);
    const Pose bow = Chest(26) + Head(12) + Hips({0, -0.02f, -0.05f}) + Arm(12, 52, 50) + Arm(35, -35).Flipped();
    // The paws gather at the belly before each note at 0.5, 1 and 1.5, and the crouch before the
    // long note is deeper. The quick tremble runs from 2.2 to 3.15, around that note alone.
    Clip& clip = script.AddClip("action5", 4.6f)
                     .Key(0.22f, kPawsOnBelly + Crouch(0.4f))
                     .Key(0.5f, offering, Ease::OutBack)
                     .Key(0.75f, kPawsOnBelly + Crouch(0.4f))
                     .Key(1, offering.Flipped(), Ease::OutBack)
                     .Key(1.25f, kPawsOnBelly + Crouch(0.4f))
                     .Key(1.5f, Arms(45, 35, 10) + Head(-7), Ease::OutBack)
                     .Key(1.92f, kPawsOnBelly + Crouch(1) + Head(6))
                     .Key(2.25f, kTaDa + Head(-12) + Squash(-0.07f), Ease::OutBack)
                     .Key(3.1f, kTaDa + Head(-16) + Squash(-0.1f))
                     .Key(3.6f, bow)
                     .Key(3.9f, bow)
                     .Key(4.3f, Chest(-4) + Head(-4))
                     .Key(4.6f, {})
                     .Layer(Swing(Head(0, 0, 3) + Arms(0, 0, 0, 7), 0.14f, 2.2f, 3.15f))
                     .Layer(Wag(0.5f, 0, 4.6f));
    Squint(clip, 2.05f, 3.9f);
}

void Cheer(Model& script) {
    // The arms are thrown up at 0.42 and 1.05, the middle of each Jump's span, so the pose peaks
    // with the hop. A change to either time should move both.
    Clip& clip = script.AddClip("cheer", 1.7f)
                     .Key(0.18f, Arms(10, 30, 45))
                     .Key(0.42f, kTaDa + Feet({0.05f, 0.07f, -0.06f}), Ease::OutBack)
                     .Key(0.72f, Arms(35, 30, 35))
                     .Key(1.05f, kTaDa + Head(0, 0, 8), Ease::OutBack)
                     .Key(1.3f, kTaDa * 0.8f)
                     .Key(1.7f, {})
                     .Layer(Jump(0.2f, 0.64f, 0.3f))
                     .Layer(Jump(0.88f, 1.22f, 0.18f))
                     .Layer(Wag(0.22f, 0, 1.7f));
    Gape(clip, 0.2f, 1.3f);
}

} // namespace

void WriteTricks(Model& script) {
    // The two lists hold plain functions that take only the model; Reel and TaDa have other
    // parameters and are called from within them. A new trick is not written until it is named
    // here.
    for (auto write : {Bonk, BellyLaugh, SoreToe, TicklishToe, Spun, Teeter}) write(script);
    for (auto write : {Somersault, Pirouette, Sneeze, StarJumps, Song, Cheer}) write(script);
}

} // namespace chirpo::art::posing
