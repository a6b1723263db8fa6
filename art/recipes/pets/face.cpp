/*
 * Builds the eyes, smile, nose, whiskers and brows in the head's own space, before it is scaled
 * and placed. FrontOf and the head's surface normals put the features on the fur, so they follow
 * the shape of each species. Eye fixes its socket once, in the constructor, and then lays lids and
 * iris on the ball through OnBall. Smile draws the mouth, carves the room behind it and weights
 * the jaw from the same two lip curves or the measures behind them, so these stay in agreement.
 */
#include "art/recipes/pets/face.h"

#include "art/recipes/pets/markings.h"

namespace chirpo::art::pets {
namespace {

constexpr Color kLash = 0x33201C, kPupil = 0x150D10, kThroat = 0x5A1424, kGums = 0x9C2C40, kTongue = 0xFF7C96;

// The right eye's place on the face, from which the brows are measured too.
constexpr Vec2 kEyeAt(0.182f, 0.035f);
constexpr float kEyeTallness = 1.12f;
/// The share of the eyeball's radius that shows.
constexpr float kEyeOpening = 0.76f;
// Higher than the topmost layer of the eyeball, the sparkles at 0.0075, so that closed lids cover
// them all.
constexpr float kLidLift = 0.011f;

/// The mouth's open part, as a share of the smile's width.
constexpr float kOpenShare = 0.74f;

} // namespace

// Keeps a reference to `species`, which has to outlive the Eye.
Eye::Eye(const Species& species, const Sculpt& head) : species_(species), radius_(0.14f * species.eyeSize) {
    const Vertex socket = head.At(FrontOf(head, kEyeAt));
    facing_ = FromToRotation(kForward, socket.normal);
    // Sinks the ball along the fur's normal. With eyeSize 1 the radius is 0.14, so the centre lies
    // about 0.109 deep and about 0.031 stands out.
    centre_ = socket.position - socket.normal * radius_ * 0.78f;
    lid_ = socket.color;
}

// Raises the disc point onto a unit sphere: (0.6, 0) gets a z of 0.8. The max keeps the root real
// for points beyond the rim. Height is stretched after z is found, which makes the ball taller
// than it is wide.
Vec3 Eye::OnBall(Vec2 at, float lift) const {
    const Vec3 way(at.x, at.y * kEyeTallness, std::sqrt(std::max(1 - Dot(at, at), 0.f)));
    return centre_ + facing_ * way * (radius_ + lift);
}

// Here u goes round the circle and v goes from its centre to the rim.
Mesh Eye::Disc(Vec2 centre, float radius, float lift, int rings) const {
    return Sheet(rings > 1 ? 28 : 14, rings, [&](float u, float v) {
        return OnBall(centre + Vec2(std::cos(2 * kPi * u), std::sin(2 * kPi * u)) * radius * v, lift);
    });
}

// The layers are stacked by lift, from the white at 0 to the sparkles at 0.0075, so that each
// covers the one below without flicker. The white is bound to Head and the rest to the eye's bone,
// so the gaze slides over a white that stays still.
Mesh Eye::Eyeball(float side, std::string_view bone) const {
    constexpr Vec2 kGaze(-0.1f, 0);
    const auto heightOf = [&](Vec3 point) { return (point.y - OnBall(kGaze, 0).y) / radius_; };
    const Mesh white = Disc({}, 0.93f, 0, 5).Paint([&](Vec3 p) {
        return Lerp(kWhite, Color(0xCDD3E6), SmoothStep(0.2f, 0.9f, heightOf(p)));
    });
    const Mesh iris = Disc(kGaze, 0.53f, 0.0045f, 3).Paint([&](Vec3 p) {
        return Lerp(species_.iris.Lighter(0.25f), species_.iris.Darker(0.4f), SmoothStep(-0.6f, 0.3f, heightOf(p)));
    });
    const Mesh rim = Disc(kGaze, 0.575f, 0.003f, 3).Paint(species_.iris.Darker(0.8f));
    const Mesh pupil = Disc(kGaze + Vec2(0, 0.02f), 0.375f, 0.006f, 2).Paint(kPupil);
    // On the right eye the large sparkle is 0.2 outwards of the gaze. On the left it is 0.2
    // inwards, which mirroring turns to the same side as on the right.
    const Mesh sparkles = Disc(kGaze + Vec2(0.2f * side, 0.22f), 0.15f, 0.0075f, 1) +
                          Disc(kGaze - Vec2(0.19f * side, 0.21f), 0.065f, 0.0075f, 1);
    return white.Unlit().Bound("Head") + ((rim + iris + pupil).Glossy(0.3f) + sparkles.Unlit()).Bound(bone);
}

Mesh Eye::Lids(float shut) const {
    constexpr float kMeetAt = -0.36f, kBuried = 0.95f;
    // Half an ellipse from the inner corner at u 0 to the outer one at u 1, with its full height
    // at u 0.5.
    const auto arc = [shut](float u, float width, float height) {
        // The outer corners droop, which keeps the look gentle when the head is bowed.
        return Vec2(AngleAxis(Lerp(-12.f, -2.f, shut), kForward) *
                    Vec3(-width * std::cos(kPi * u), height * std::sin(kPi * u), 0));
    };
    const auto upper = [&](float u) { return arc(u, kEyeOpening, Lerp(0.63f, kMeetAt, shut)); };
    // At shut 1 both edges have width 0.76 and height -0.36, so the lids meet exactly, below the
    // middle of the eye.
    const auto lower = [&](float u) { return arc(u, Lerp(0.9f, kEyeOpening, shut), Lerp(-0.9f, kMeetAt, shut)); };
    const auto top = [&](float u, float v) { return OnBall(Lerp(arc(u, kBuried, kBuried), upper(u), v), kLidLift); };
    const auto bottom = [&](float u, float v) {
        return OnBall(Lerp(lower(u), arc(u, kBuried, -kBuried), v), kLidLift);
    };
    Mesh lashes = Brush([&](float t) { return OnBall(upper(t), kLidLift); }, 0.0105f, 14);
    // The number of lashes depends on the species and not on `shut`; otherwise the open and shut
    // meshes would not match vertex for vertex.
    for (int i = 0; i < (species_.lashes ? 2 : 0); ++i) {
        const Vec3 root = OnBall(upper(0.68f + 0.11f * i), kLidLift);
        // The lashes point up when the eye is open and swing down as it closes.
        const Vec3 flick(0.04f + 0.004f * i, Lerp(0.03f - 0.014f * i, -0.028f + 0.014f * i, shut), 0.004f);
        lashes += Sweep({root, root + flick}, 0.008f, 0.003f, 5);
    }
    return (Furred((Sheet(12, 6, top) + Sheet(12, 3, bottom)).Paint(lid_)) + lashes.Paint(kLash)).Bound("Head");
}

Mesh Eye::BuildPair(float shut) const {
    // A blend shape takes the lids across in a straight line, so the ball ducks to let them pass.
    const Vec3 duck = facing_ * kForward * (-0.03f * shut);
    // Both eyes catch the same light, so their sparkles are not mirror images.
    const Mesh left = Eyeball(-1, "EyeL").At(duck).Scale({-1, 1, 1});
    return Eyeball(1, "EyeR").At(duck) + left + Lids(shut).Mirrored();
}

Smile::Smile(const Species& species)
    : top_(-0.165f), halfWidth_(0.05f + species.muzzle.x * 0.5f), depth_(0.094f),
      line_(Lerp(species.fur.Darker(0.8f), kThroat, 0.7f)) {}

// Starts at top_ in the middle, dips by about 0.023 halfway along and ends 0.028 above top_ at the
// corner. Beyond the corner it stays level.
float Smile::UpperLip(float x) const {
    const float t = std::min(std::abs(x) / halfWidth_, 1.f);
    return top_ - 0.026f * std::sin(kPi * t) + 0.028f * t * t * t;
}

// Lowest in the middle, at top_ - depth_, or -0.259. It meets the upper lip at 74% of the smile's
// half width and follows it from there, so the mouth is closed at its ends.
float Smile::LowerLip(float x) const {
    const float open = halfWidth_ * kOpenShare, t = std::min(std::abs(x) / open, 1.f), corner = UpperLip(open);
    return t == 1 ? UpperLip(x) : Lerp(corner, top_ - depth_, std::pow(1 - t * t, 0.65f));
}

void Smile::Hollow(Sculpt& head) const {
    head.Ball(FrontOf(head, {0, top_ - depth_ * 0.58f}), {halfWidth_ * 0.48f, depth_ * 0.27f, 0.06f})
        .Carve()
        .Blend(0.004f);
}

Mesh Smile::Build(const Sculpt& head) const {
    const auto onFace = [&](float x, float y, float lift) {
        const Vertex under = head.At(FrontOf(head, {x, y}));
        return under.position + under.normal * lift;
    };
    const auto across = [&](float u) { return (2 * u - 1) * halfWidth_ * kOpenShare; };
    const auto inside = [&](float u, float v) {
        return onFace(across(u), Lerp(UpperLip(across(u)), LowerLip(across(u)), v), 0.004f);
    };
    const auto tongue = [&](float u, float v) {
        // The hump is 0 at the tongue's sides and 1 in the middle. At the sides the top edge
        // therefore falls to the lower lip, which gives a round tongue.
        const float x = across(u) * 0.62f, hump = std::sqrt(std::max(4 * u * (1 - u), 0.f));
        const float tip = Lerp(LowerLip(across(1) * 0.62f), top_ - depth_ * 0.52f, hump);
        return onFace(x, Lerp(tip, LowerLip(x), v), 0.007f + 0.008f * hump * std::sin(kPi * v));
    };
    const auto lip = [&](float t) { return onFace(t * halfWidth_, UpperLip(t * halfWidth_), 0.002f); };
    const auto dimple = [&](float t) {
        const float s = 2 * t - 1;
        return onFace(halfWidth_ + 0.016f * s - 0.004f * s * s, UpperLip(halfWidth_) - 0.011f * s - 0.004f * s * s, 0);
    };
    // The upper lip is drawn for the right half and mirrored, while the lower one already spans
    // both sides.
    const Mesh lines = (Brush(lip, 0.0062f, 14) + Brush(dimple, 0.0055f, 4)).Mirrored() +
                       Brush([&](float t) { return onFace(across(t), LowerLip(across(t)), 0.002f); }, 0.0035f, 20);
    return Sheet(22, 5, inside).Gradient(kGums, kThroat) + Sheet(10, 4, tongue).Gradient(kTongue, 0xF0587A) +
           lines.Paint(line_);
}

float Smile::JawShare(Vec3 point) const {
    const float aside = std::abs(point.x) / halfWidth_, lip = UpperLip(point.x) - 0.008f;
    // In the middle the share grows from 0 at y -0.173 to 1 at -0.259, so a point at -0.216 that
    // is far enough forward takes half. The other two factors fade it out towards the cheeks and
    // the back of the head.
    const float below = InverseLerp(lip, top_ - depth_ - 0.06f * SmoothStep(0.6f, 1.4f, aside), point.y);
    return Clamp01(below) * SmoothStep(2.4f, 0.1f, aside) * SmoothStep(0.02f, 0.24f, point.z);
}

Mesh Snout(const Species& species, const Sculpt& head) {
    // A size of exactly 0 means no nose, only a pair of painted nostrils.
    if (species.noseSize == 0)
        return Markings(head, species.nose, {{FrontOf(head, {0.07f, -0.08f}), {0.024f, 0.015f}, 30}}).Mirrored();
    const float size = species.noseSize;
    const Vec3 tip = FrontOf(head, {0, -0.092f + 0.014f * size});
    Sculpt nose(species.nose, 0.03f);
    nose.Ball({0, 0.008f, 0}, {0.072f, 0.038f, 0.046f});
    nose.Ball({0, -0.017f, 0.004f}, 0.03f);
    Mesh snout = nose.Build({.triangles = 260, .occlusion = 0}).Scale(size).Turn(-15, 0, 0).At(tip).Glossy();
    // Ends at the height where the smile's upper lip has its middle, so the line runs from nose to
    // mouth.
    snout += Rod(FrontOf(head, {0, -0.11f}), FrontOf(head, {0, -0.165f}), 0.0062f, 6).Paint(0x5A2424);
    for (int i = 0; i < (species.whiskers ? 3 : 0); ++i) {
        const Vec3 root = FrontOf(head, {0.2f, -0.125f - 0.022f * i});
        const auto whisker = [&](float t) {
            // The whiskers fan out: their ends are 0.03 above, 0.015 below and 0.06 below their
            // roots.
            return root +
                   Vec3(0.21f * t, (0.06f - 0.045f * i) * t - 0.03f * t * t, 0.03f * std::sin(kPi * t) - 0.07f * t);
        };
        snout += Brush(whisker, 0.0036f, 6).Paint(kWhite).Glass(0.9f).Mirrored();
    }
    return snout;
}

Mesh Brows(const Species& species, const Sculpt& head) {
    const auto brow = [&](float t) {
        const float rise = 0.016f * std::sin(kPi * t) - 0.028f * t;
        return FrontOf(head, kEyeAt + Vec2(0.11f * t - 0.06f, 0.047f + 0.125f * species.eyeSize + rise));
    };
    // LiftBrows finds these vertices by this label.
    return Brush(brow, 0.016f).Paint(species.accent.Darker(0.35f)).Labelled("Brow").Mirrored();
}

} // namespace chirpo::art::pets
