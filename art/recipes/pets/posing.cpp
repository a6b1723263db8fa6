/*
 * Builds poses and motions from a few numbers, then fits a written clip to one pet. The builders
 * name bones, but also "StepL", "StepR", "Tumble" and "Ears", which are instructions that
 * `Performer` takes out again and turns into movements of real bones. `Perform` samples the clip
 * about 60 times a second and passes each pose through one `Performer`. Its springs and last
 * positions carry over from pose to pose, so the samples must come in order of time.
 */
#include "art/recipes/pets/posing.h"

#include <fmt/format.h>

namespace chirpo::art::posing {
namespace {

constexpr Vec3 kAlongArm{0.7071f, -0.7071f, 0};
constexpr Vec3 kMiddle{0, 0.85f, 0};
constexpr float kArmsRelaxed = -10, kArmsLevel = 55;
constexpr float kStep = 1.f / 60;
/// From the wrist to the middle of the paw, and how near that may come to the skin.
constexpr float kPawLength = 0.05f, kPawRadius = 0.065f;

// Brings each angle into the half turn on either side of zero, because poses are scaled: half of
// -10 is a small turn, half of 350 is not.
Vec3 SignedEuler(Quat rotation) {
    const Vec3 turn = ToEuler(rotation);
    return {DeltaAngle(0, turn.x), DeltaAngle(0, turn.y), DeltaAngle(0, turn.z)};
}

/// Removes a joint that is no bone, and returns it.
Joint Take(Pose& pose, const std::string& name) {
    // Looking up a missing joint makes a default one, so a pose without this instruction reads as
    // no movement.
    const Joint joint = pose.joints[name];
    pose.joints.erase(name);
    return joint;
}

// The event's text is the length of the expression: from 1.5 to 2.25 it is "0.75".
void Show(Clip& clip, const char* expression, float from, float to) {
    clip.Raise(from, expression, fmt::format("{:.2f}", to - from));
}

/// Lags behind what it is pulled to, and overshoots it.
struct Spring {
    // `hz` is how fast it would swing freely. A `damping` below 1 lets it overshoot.
    float hz, damping;
    Vec3 at{}, speed{};

    Vec3 Follow(Vec3 target) {
        const float rate = 2 * kPi * hz;
        // Each call is one step of `kStep`, so call it once per sample. The speed is updated
        // before the position, which keeps a stiff spring from gaining energy.
        speed += ((target - at) * rate * rate - speed * (2 * damping * rate)) * kStep;
        return at += speed * kStep;
    }
};

class Performer {
public:
    // Only the skeleton is copied, which is enough to work out where the bones go.
    Performer(const Model& pet, const Bearing& bearing) : bearing_(bearing) {
        for (const Model::Part& part : pet.Parts) bones_.AddBone(part.name, part.pivot, part.parent);
    }

    /// Call it for each step of time in turn. `trail` scales what ears and tail do by themselves.
    Pose Next(Pose pose, float trail) {
        // The order matters. The arms are fitted before the forearms lag behind them, the legs are
        // planted before the paws are tested against solids, and `Trail` comes last because it
        // measures the finished movement and reads the final lift of the arms.
        FitBody(pose);
        Loosen(pose, trail);
        for (const char* side : {"L", "R"}) {
            Plant(pose, side);
            KeepPawOut(pose, side);
        }
        Trail(pose, trail);
        return pose;
    }

private:
    Vec3 Pivot(const std::string& bone) const { return bones_.Parts[bones_.IndexOf(bone)].pivot; }

    void FitBody(Pose& pose) const {
        const Vec3 tumble = Take(pose, "Tumble").turn;
        // Turning about the ground and then moving by this difference leaves the middle in place:
        // a half turn moves the pet up by 1.7, twice the height of `kMiddle`.
        pose = pose + Whole(kMiddle - FromEuler(tumble) * kMiddle, tumble);
        for (const char* bone : {"Neck", "Head"}) pose.joints[bone].turn *= bearing_.headSwing;
        for (const auto& [arm, side] : {std::pair("ArmL", -1.f), std::pair("ArmR", 1.f)}) {
            float& raise = pose.joints[arm].turn.z;
            // A raise of 55 becomes 45, and what goes beyond 55 is scaled by `armLift`. At an
            // `armLift` of 0.5, a raise of 85 becomes 85 - 10 - 15 = 60. `side` mirrors the sum
            // for the left arm.
            raise += side * (kArmsRelaxed - std::max(side * raise - kArmsLevel, 0.f) * (1 - bearing_.armLift));
        }
    }

    /// The forearms lag behind the upper arms, so that a swung arm curves.
    void Loosen(Pose& pose, float amount) {
        for (int i = 0; i < 2; ++i) {
            const Vec3 arm = pose.joints[i ? "ArmR" : "ArmL"].turn;
            // Starting the spring at the arm's first turn avoids a jolt from zero.
            if (!started_) arms_[i].at = arm;
            pose.joints[i ? "ForearmR" : "ForearmL"].turn +=
                glm::clamp(arms_[i].Follow(arm) - arm, -30.f, 30.f) * (0.8f * amount);
        }
        started_ = true;
    }

    // Swings the arm from the shoulder until the paw is clear of the solids. A swing keeps the
    // paw's distance from the shoulder, so it may not quite reach `out`, and leaving one solid may
    // enter another; hence up to four rounds.
    void KeepPawOut(Pose& pose, const std::string& side) const {
        const std::string arm = "Arm" + side, hand = "Hand" + side;
        const Vec3 pawAtRest = Pivot(hand) + Normalized(Pivot(hand) - Pivot(arm)) * kPawLength;
        for (int round = 0; round < 4; ++round) {
            const std::vector<Mat4> matrices = bones_.Matrices(pose);
            const Vec3 paw = TransformPoint(matrices[bones_.IndexOf(hand)], pawAtRest);
            Vec3 out = paw;
            for (const Solid& solid : bearing_.solids) {
                // In this space the solid, grown by the paw's radius, is a unit sphere: a radius
                // of 0.2 counts as 0.265. A length below 1 is then inside, whatever the solid's
                // shape.
                const Mat4 space =
                    matrices[bones_.IndexOf(solid.bone)] * Compose(solid.centre, {}, solid.radii + kPawRadius);
                const Vec3 inside = TransformPoint(Inverse(space), out);
                if (Length(inside) < 1) out = TransformPoint(space, Normalized(inside));
            }
            // An exact comparison is right here, as `out` is an untouched copy unless some solid
            // pushed it.
            if (out == paw) return;
            const Mat4 toChest = Inverse(matrices[bones_.IndexOf("Spine")]);
            const Quat swing =
                FromToRotation(TransformPoint(toChest, paw) - Pivot(arm), TransformPoint(toChest, out) - Pivot(arm));
            pose.joints[arm].turn = SignedEuler(swing * FromEuler(pose.joints[arm].turn));
        }
    }

    // Sets the leg and foot from where the foot should stand, replacing what the pose held for
    // them.
    void Plant(Pose& pose, const std::string& side) const {
        const Joint step = Take(pose, "Step" + side), hips = pose.joints["Hips"];
        const Vec3 pelvis = Pivot("Hips"), hip = Pivot("Leg" + side), ankle = Pivot("Foot" + side);
        const Quat unturn = Inverse(FromEuler(hips.turn));
        // A squash of the whole pet would spread its feet along the ground; they are kept where they stand.
        const auto root = pose.joints.find("Root");
        const Vec3 spread = root == pose.joints.end() ? Vec3(1) : root->second.scale;
        // Dividing by the spread cancels it in advance: at a scale of 1.06, an ankle at x = 0.1 is
        // placed at 0.094 and ends up at 0.1 again.
        const Vec3 standing = (ankle + step.move) * Vec3(1 / spread.x, 1, 1 / spread.z);
        // This undoes the move and turn of the hips, giving the way from hip to ankle as the hips
        // see it.
        const Vec3 wanted = unturn * (standing - pelvis - hips.move) + pelvis - hip;
        const Quat leg = FromToRotation(ankle - hip, wanted);
        pose.joints["Leg" + side] = {.turn = SignedEuler(leg)};
        // The foot undoes the turns of leg and hips to keep its own angle. A turn cannot change
        // the leg's length, so the foot slides along it: with the hips 0.05 lower over a foot
        // straight below, it moves up by 0.05.
        pose.joints["Foot" + side] = {SignedEuler(Inverse(leg) * unturn * FromEuler(step.turn)),
                                      Inverse(leg) * wanted - (ankle - hip)};
    }

    /// How a point of a bone moves, in that bone's own space; `last` is where it was.
    Vec3 Speed(const std::vector<Mat4>& matrices, const std::string& bone, Vec3 point,
               std::optional<Vec3>& last) const {
        const Mat4& matrix = matrices[bones_.IndexOf(bone)];
        const Vec3 now = TransformPoint(matrix, point);
        // The first call has no last place and gives a speed of zero.
        return TransformVector(Inverse(matrix), now - std::exchange(last, now).value_or(now)) / kStep;
    }

    void Trail(Pose& pose, float amount) {
        const float flare = Take(pose, "Ears").turn.z;
        const std::vector<Mat4> matrices = bones_.Matrices(pose);
        for (int i = 0; i < 2; ++i) {
            const std::string bone = i ? "EarR" : "EarL";
            const float side = i ? 1.f : -1.f;
            // Measured on the head and not on the ear, so that an ear's own swing does not feed
            // back into its spring.
            const Vec3 speed = Speed(matrices, "Head", Pivot(bone), lastEar_[i]);
            // Falling and sideways movement towards the other ear push this ear outwards; falling
            // at a speed of 1 adds 16 degrees.
            const Vec3 pull{speed.z * 10, 0, -speed.y * 16 - side * speed.x * 18 + std::abs(speed.z) * 9};
            Vec3 turn =
                (ears_[i].Follow(glm::clamp(pull, -50.f, 50.f)) * amount + Vec3(0, 0, flare)) * bearing_.earSwing;
            const float lifted =
                bearing_.earsReachArms * 36 * SmoothStep(20, 55, side * pose.joints[i ? "ArmR" : "ArmL"].turn.z);
            // Raised arms lift the lower limit for ears that reach them: once an arm is at 55,
            // `lifted` is 36 and the ear stays between 34 and 56. With the arms down the limit is
            // -2.
            turn.z = bearing_.earsHang ? Clamp(turn.z, lifted - 2, 56) : Clamp(turn.z * 0.5f, -22, 16);
            turn.x = Clamp(turn.x, -22, 22) * (bearing_.earsHang ? 1 : -0.7f);
            pose.joints[bone].turn += turn * Vec3(1, 1, side);
        }
        const Vec3 speed = Speed(matrices, "Hips", Pivot("TailTip"), lastTail_);
        Vec3& tail = pose.joints["Tail"].turn;
        tail += tail_.Follow(glm::clamp(Vec3(-speed.y * 7, speed.x * 16, 0), -22.f, 22.f)) * amount;
        // The tip follows the tail's whole turn, written and sprung, and so trails behind it.
        pose.joints["TailTip"].turn += tailTip_.Follow(tail) * (0.8f * amount);
    }

    Model bones_;
    Bearing bearing_;
    bool started_ = false;
    // Left and right get slightly different frequencies, so that a pair does not move as one.
    Spring arms_[2]{{4, 0.45f}, {4.3f, 0.45f}};
    Spring ears_[2]{{3, 0.35f}, {3.2f, 0.35f}}, tail_{3, 0.4f}, tailTip_{3.5f, 0.6f};
    std::optional<Vec3> lastEar_[2], lastTail_;
};

} // namespace

Pose Head(float pitch, float yaw, float roll) {
    const Vec3 turn{pitch, yaw, roll};
    return {{"Neck", {turn * 0.35f}}, {"Head", {turn * 0.65f}}};
}
Pose Chest(float pitch, float yaw, float roll) { return {{"Spine", {{pitch, yaw, roll}}}}; }
Pose Hips(Vec3 move, Vec3 turn) { return {{"Hips", {turn, move}}}; }
Pose Arm(float raise, float forward, float bend, float curl) {
    // The axis is square to both the arm and forward, so a bend of 90 points the forearm straight
    // ahead.
    const Vec3 elbow = SignedEuler(AngleAxis(bend, Cross(kAlongArm, kForward)));
    return {{"ArmR", {{0, -forward, raise}}},
            {"ForearmR", {elbow + Vec3(0, 0, curl)}},
            {"HandR", {elbow * 0.2f + Vec3(0, 0, curl * 0.4f)}}};
}
Pose Foot(Vec3 move, Vec3 turn) { return {{"StepR", {turn, move}}}; }
Pose Whole(Vec3 move, Vec3 turn) { return {{"Root", {turn, move}}}; }
Pose Tumble(float pitch) { return {{"Tumble", {{pitch, 0, 0}}}}; }
// The widening nearly keeps the volume: a share of 0.1 gives 0.9 in height and 1.06 across, and
// 0.9 * 1.06 * 1.06 is about 1.01.
Pose Squash(float share, const std::string& part) {
    return {{part, {.scale = {1 + share * 0.6f, 1 - share, 1 + share * 0.6f}}}};
}
Pose Ears(float flare) { return {{"Ears", {{0, 0, flare}}}}; }
Pose Tail(float swing, float lift) { return {{"Tail", {{lift, swing, 0}}}}; }
Pose Crouch(float amount) { return (Hips({0, -0.05f, -0.01f}) + Squash(0.1f) + Chest(6)) * amount; }

float Sine(float time, float period, float phase) { return std::sin(2 * kPi * (time / period + phase)); }
// The second step has its edges reversed, so it falls as time nears `to`. A span shorter than
// twice `ease` never reaches 1.
float During(float time, float from, float to, float ease) {
    return SmoothStep(from, from + ease, time) * SmoothStep(to, to - ease, time);
}

Motion Swing(Pose pose, float period, float from, float to, float phase) {
    // The wave counts from zero when `from` is negative. With the default of -1 the easing is over
    // before the clip starts, so a loop does not fade in.
    return [=](float t) { return pose * (Sine(t - std::max(from, 0.f), period, phase) * During(t, from, to)); };
}
Motion Hold(Pose pose, float from, float to, float ease) {
    return [=](float t) { return pose * During(t, from, to, ease); };
}
Motion Turn(Pose pose, float from, float to, Ease ease) {
    return [=](float t) { return pose * Eased(ease, InverseLerp(from, to, t)); };
}

Motion Jump(float takeOff, float landing, float height) {
    return [=](float t) {
        // The wind-up cannot begin before the clip does. A height of 0.3 gives a force of 0.87 and
        // a wind-up of 0.29 seconds.
        const float force = Clamp(0.15f + height * 2.4f, 0, 1.3f), windUp = std::min(takeOff, 0.14f + height * 0.5f);
        if (t < takeOff)
            return Crouch(force * SmoothStep(takeOff - windUp, takeOff - windUp * 0.3f, t) *
                          SmoothStep(takeOff, takeOff - windUp * 0.3f, t));
        if (t > landing) {
            const float since = t - landing;
            // A fading wave: 0.1 seconds after landing the crouch is about 0.9 of `force`, then it
            // rebounds, and it is forced to zero by 0.4 seconds.
            return Crouch(force * 2 * Sine(since, 0.4f) * std::exp(-8 * since) * SmoothStep(0.4f, 0.25f, since));
        }
        const float share = InverseLerp(takeOff, landing, t), arc = 4 * share * (1 - share);
        // The stretch goes with the speed, so it is nil at the top. `During` also takes it to zero
        // at both ends, where the crouches meet it.
        const float stretch = During(share, 0, 1, 0.12f) * std::abs(1 - 2 * share);
        return Whole({0, height * arc, 0}) + Squash(-0.12f * force * stretch) + Feet({}, {18 * arc * force, 0, 0});
    };
}

Motion Breathe(float period, float depth) {
    return [=](float t) {
        // Head and arms come 0.12 of a period after the chest, about half a second in a breath of
        // four.
        return (Squash(-0.012f, "Spine") + Chest(-1.2f)) * (depth * Sine(t, period)) +
               (Head(1.5f) + Arms(2.5f)) * (depth * Sine(t, period, -0.12f));
    };
}
Motion Wag(float period, float from, float to) { return Swing(Tail(24), period, from, to); }

void Squint(Clip& clip, float from, float to) { Show(clip, "Squint", from, to); }
void Gape(Clip& clip, float from, float to) { Show(clip, "Gape", from, to); }
void Worry(Clip& clip, float from, float to) { Show(clip, "Worry", from, to); }
void Surprise(Clip& clip, float from, float to) { Show(clip, "Surprise", from, to); }

// Each call has its own `Performer`, so no swing leaks from one clip into the next. The run-in of
// a loop lasts whole rounds and more than 90 steps: a loop of 40 steps is run three times.
Clip Perform(const Clip& written, const Model& pet, const Bearing& bearing) {
    Performer performer(pet, bearing);
    Clip played(written.Name, written.Seconds, written.Loops);
    played.Events = written.Events;
    // Rounding makes the steps a little longer or shorter than `kStep`, so that the last key falls
    // exactly on the clip's end. The clip must be long enough for one step, as `steps` is divided
    // by.
    const int steps = RoundToInt(written.Seconds / kStep);
    const auto timeOf = [&](int step) { return written.Seconds * step / steps; };
    // A loop is run in first, so that the springs end as they begin.
    if (written.Loops)
        for (int step = 0; step < steps * (1 + 90 / steps); ++step) performer.Next(written.At(timeOf(step % steps)), 1);
    for (int step = 0; step <= steps; ++step) {
        const float time = timeOf(step);
        // In a clip that does not loop, the trailing fades over the last quarter second, so the
        // forearms and tail end as written.
        const float trail = written.Loops ? 1 : SmoothStep(written.Seconds, written.Seconds - 0.25f, time);
        played.Key(time, performer.Next(written.At(time), trail), Ease::Linear);
    }
    return played;
}

} // namespace chirpo::art::posing
