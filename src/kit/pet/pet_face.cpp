/*
 * Moves a pet's lids, pupils, mouth and brows in the late frame, by writing blend shape weights
 * and bone angles. Clip events only set countdowns, which the late frames run down. The eyes and
 * the mouth share their shapes with other writers: both remember the weight they last wrote, so
 * that a different one on the mesh shows that someone else has set it.
 */
#include "kit/pet/pet_face.h"

#include "engine/math/random.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

// Speeds are in weight per second: the lids shut in 99.9 / 1300, about 0.08 s, within the 0.11 s
// of a blink.
constexpr float kBlinkSeconds = 0.11f, kLidSpeed = 1300, kBrowSpeed = 600;
/// Just short of 100, so that a blink can be told from eyes that others have shut.
constexpr float kShut = 99.9f;
constexpr float kWidestGaze = 16, kGazeSpeed = 18;
constexpr float kOpenPerLoudness = 180, kWidest = 95, kJawSpeed = 900;

} // namespace

void PetEyes::OnCreate() {
    Handle("Squint", [this](const std::string& seconds) { shutFor_ = std::stof(seconds); });
}

void PetEyes::OnLateFrame() {
    if (Blinks && Skin) Blink();
    else LetGo();
    Look();
}

void PetEyes::Blink() {
    untilBlink_ -= Time::Delta();
    shutFor_ -= Time::Delta();
    if (untilBlink_ <= 0) {
        // A squint that has longer to run is not cut short by the blink.
        shutFor_ = std::max(shutFor_, kBlinkSeconds);
        // About one blink in five is soon followed by a second.
        untilBlink_ = CosmeticRandom.Chance(0.2f) ? 0.3f : CosmeticRandom.Range(2, 5);
    }
    const float closed = MoveTowards(closed_, shutFor_ > 0 ? kShut : 0, kLidSpeed * Time::Delta());
    // Also writes the final 0, then leaves the shape alone until the next blink or squint.
    if (closed > 0 || closed_ > 0) Skin->SetBlendShape(ClosedShape, closed_ = closed);
}

void PetEyes::LetGo() {
    if (Skin && closed_ > 0 && Skin->BlendShape(ClosedShape) == closed_) Skin->SetBlendShape(ClosedShape, 0);
    closed_ = shutFor_ = 0;
    untilBlink_ = 2;
}

void PetEyes::Look() {
    if (Eyes.empty()) return;
    if ((untilGlance_ -= Time::Delta()) <= 0) {
        const bool atChild = glance_ != Vec3(0);
        glance_ = atChild ? Vec3(0) : Vec3(CosmeticRandom.Range(-5, 4), CosmeticRandom.Range(-10, 10), 0);
        untilGlance_ = atChild ? CosmeticRandom.Range(1.5f, 4) : CosmeticRandom.Range(0.5f, 1.2f);
    }
    Vec3 wanted = Blinks ? glance_ : Vec3(0);
    if (Target) {
        // Measured from the midpoint between the eyes, so that both get the same angles.
        const Vec3 to = Inverse(Eyes[0]->Parent()->Rotation()) *
                        (Target->Position() - Lerp(Eyes.front()->Position(), Eyes.back()->Position(), 0.5f));
        wanted = {Degrees(std::atan2(-to.y, Length(Vec2(to.x, to.z)))), Degrees(std::atan2(to.x, to.z)), 0};
        // Limits the whole angle and keeps its direction: (-30, 40) has length 50 and becomes
        // (-9.6, 12.8).
        wanted = Normalized(wanted) * std::min(Length(wanted), kWidestGaze);
    }
    gaze_ = Lerp(gaze_, wanted, kGazeSpeed * Time::Delta());
    for (const Ref<Node>& eye : Eyes) eye->SetLocalEuler(gaze_);
}

void PetMouth::OnCreate() {
    Handle("Gape", [this](const std::string& seconds) { gapeFor_ = std::stof(seconds); });
}

void PetMouth::OnLateFrame() {
    if (!Skin) return;
    gapeFor_ -= Time::Delta();
    const float shown = Skin->BlendShape(OpenShape);
    // A weight of 0 counts as free, whoever wrote it.
    if (shown != open_ && shown != 0) return;
    float wanted = gapeFor_ > 0 ? kWidest : 0;
    for (const Ref<SoundSource>& voice : Voices)
        if (voice) wanted = std::max(wanted, voice->Loudness() * kOpenPerLoudness);
    // Unscaled, so that the jaw still follows a voice at time scale 0; the gape's countdown stands
    // still then.
    open_ = MoveTowards(shown, std::min(wanted, kWidest), kJawSpeed * Time::UnscaledDelta());
    Skin->SetBlendShape(OpenShape, open_);
}

void PetMouth::OnDisable() {
    if (Skin && Skin->BlendShape(OpenShape) == open_) Skin->SetBlendShape(OpenShape, 0);
    open_ = gapeFor_ = 0;
}

PetExpression::PetExpression(std::string event, SkinnedMesh& skin, int shape) : skin_(skin), shape_(shape) {
    Handle(std::move(event), [this](const std::string& seconds) { holdFor_ = std::stof(seconds); });
}

void PetExpression::OnLateFrame() {
    holdFor_ -= Time::Delta();
    // Rising all the way takes 100 / 600 s, so a hold of 0.1 s gets only to about 60.
    const float weight = MoveTowards(weight_, holdFor_ > 0 ? 100 : 0, kBrowSpeed * Time::Delta());
    if (weight != weight_) skin_->SetBlendShape(shape_, weight_ = weight);
}

void PetExpression::OnDisable() {
    if (skin_ && weight_ > 0) skin_->SetBlendShape(shape_, 0);
    holdFor_ = weight_ = 0;
}

} // namespace chirpo
