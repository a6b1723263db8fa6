/*
 * Gives racing cars their look and sound by reading a car controller each frame and listening to
 * its collisions. CarBehaviour does the whole job for one kind of car, while the
 * SolidBehaviourExtender classes split it into add-ons that share one start-up. Both keep the
 * starting pitch and particle settings and scale from those, so frames don't compound. Skid marks
 * run apart from them: each wheel component feeds points to a SkidmarksManager and holds the index
 * that continues its strip, and the manager rebuilds one mesh when points were added.
 */
#include "racing/cars/car_sounds.h"

#include "engine/base/log.h"
#include "engine/render/lines.h"
#include "engine/scene/layers.h"
#include "engine/time/time.h"

namespace chirpo::Racing {

namespace {

// Calls Play just when the emitter is idle, so it can be asked for the same state frame after
// frame. A null emitter is ignored, which makes each effect optional.
void SetEmitting(Particles* emitter, bool on) {
    if (!emitter) return;
    if (on && !emitter->IsPlaying()) emitter->Play();
    else if (!on) emitter->Stop();
}

/// A crash clip at the car, for a knock at least `minimal` hard against anything but the ground.
void PlayCrash(SoundManager* sounds, const SoundPtr& clip, Node& car, float speed, Collider& other, int minimal) {
    // The other collider's layer decides, so landing on the ground makes no crash. A knock exactly
    // at `minimal` does sound.
    if (!clip || !sounds || other.Self().Layer == LayerNamed("Ground")) return;
    if (speed < static_cast<float>(minimal)) return;
    sounds->PlaySound(clip, car.Position(), true);
}

} // namespace

// The caller places the ribbon and switches its Emitting; here it gets its look and a life of four
// seconds.
Node& MakeSkidmarks(Node& parent) {
    Node& node = parent.AddChild("Skidmarks");
    Trail& trail = node.Add<Trail>();
    trail.Width = 0.3f;
    trail.Seconds = 4;
    trail.Spacing = 0.3f;
    trail.Tint = Color(0x2A2A30).WithAlpha(0.55f);
    return node;
}

void CarBehaviour::OnStart() {
    car_ = Self().Get<SolidController>();
    sounds_ = SoundManager::Of(Self());
    if (car_) car_->Collided.Add(this, &CarBehaviour::OnCrash);
    if (SmokeLeft) {
        // OnFrame overwrites the emitters' spread and size, so the starting values are saved
        // before that. Both sides use those of the left emitter.
        smokeAngle_ = SmokeLeft->Def.spread;
        smokeSize_ = SmokeLeft->Def.size;
    }
    SetEmitting(SmokeLeft, true);
    SetEmitting(SmokeRight, true);
    SetEmitting(RocksLeft, false);
    SetEmitting(RocksRight, false);
    Particles* smokes[2] = {SmokeLeft, SmokeRight};
    for (int side = 0; side < 2; ++side) {
        if (!smokes[side]) continue;
        Node& emitter = smokes[side]->Self();
        Node& skid = MakeSkidmarks(emitter);
        skid.SetPosition(emitter.Position());
        skid.SetRotation(emitter.Rotation());
        skids_[side] = skid;
    }
    if (EngineSound && sounds_) {
        // The loop is asked for once, here. With effects off PlayLoop returns null, and this car's
        // engine then stays silent even if they are turned on later.
        engine_ = sounds_->PlayLoop(EngineSound, Self());
        if (engine_) {
            basePitch_ = engine_->Pitch;
            engine_->Volume = 0;
        }
    }
}

void CarBehaviour::OnFrame() {
    if (!car_) return;
    const float dt = Time::Delta();
    const float steering = car_->CurrentSteeringAmount, speed = car_->NormalizedSpeed();
    // Closes the gap to the steering by dt each frame, about 2% of it at 0.02 s. The clamp keeps a
    // frame longer than a second from overshooting.
    roll_ += (steering - roll_) * Clamp01(dt);
    // The lean also needs speed: a roll of 0.5 at half speed and 12 degrees maximum leans 3
    // degrees, and a standing car stays level.
    if (CarBody) CarBody->SetLocalEuler({0, 0, -roll_ * MaximumCarBodyRollAngle * std::abs(speed)});
    for (Node* wheel : {FrontLeftWheel.Get(), FrontRightWheel.Get()})
        if (wheel) wheel->SetLocalEuler({0, steering * MaximumWheelSteeringAngle, 0});
    if (engine_) {
        // Hard steering quietens the engine but raises its pitch. Speed 0.6 with steering 0.4
        // gives volume 0.6 + 0.1 - 0.2 = 0.5 and pitch 1.8 + 0.8 = 2.6 times the base.
        engine_->Volume = std::abs(speed) + 0.1f - std::abs(steering * 0.5f);
        engine_->Pitch = basePitch_ * (std::abs(speed * 3) + std::abs(steering * 2));
    }
    // In the air the body, wheels and engine still follow the controller, while smoke, trails and
    // rocks keep their last state.
    if (!car_->IsGrounded) return;
    for (Particles* smoke : {SmokeLeft.Get(), SmokeRight.Get()}) {
        if (!smoke) continue;
        smoke->Def.spread = std::abs(speed) * smokeAngle_;
        // With the default multiplier of 2, half a pedal gives the starting size and a full one
        // twice that.
        smoke->Def.size = smokeSize_ * (std::abs(car_->CurrentGasPedalAmount()) * SmokesMultiplier);
    }
    const bool skidding = std::abs(steering) > StartsLeavingSkidmarksAt;
    Particles* smokes[2] = {SmokeLeft, SmokeRight};
    for (int side = 0; side < 2; ++side) {
        if (!skids_[side] || !smokes[side]) continue;
        skids_[side]->SetPosition(smokes[side]->Self().Position() - kUp * (skidding ? 0.15f : 3.15f));
        // Below the ground it would only draw where nobody looks.
        skids_[side]->Get<Trail>()->Emitting = skidding;
    }
    SetEmitting(RocksLeft, false);
    SetEmitting(RocksRight, false);
    // With EmitRocksOnlyOffRoad off, a hard enough turn throws rocks on the road as well.
    const bool rocks = (car_->IsOffRoad() || !EmitRocksOnlyOffRoad) && std::abs(steering) > StartsEmittingRocksAt;
    SetEmitting(RocksLeft, rocks);
    SetEmitting(RocksRight, rocks);
}

void CarBehaviour::OnCrash(float speed, Collider& other, Vec3) {
    PlayCrash(sounds_, CrashSound, Self(), speed, other, MinimalCrashSpeed);
}

void CarBehaviour::OnDestroy() {
    if (engine_) engine_->Stop();
}

// Subclasses override Initialization rather than this, so the controller is found and listened to
// before their own set-up. Initialization runs even without a controller, hence the checks for one
// in their later methods.
void SolidBehaviourExtender::OnStart() {
    controller_ = Self().Get<SolidController>();
    if (controller_) controller_->Collided.Add(this, &SolidBehaviourExtender::OnVehicleCollisionEnter);
    Initialization();
}

void SolidSoundBehaviour::Initialization() {
    // Leaving here keeps sounds_ null, so a car with just a crash clip looks the manager up at
    // each knock instead.
    if (!EngineSound) return;
    sounds_ = SoundManager::Of(Self());
    if (!sounds_) {
        Log::Warn("{}: no sound manager in the scene, so the engine stays silent", Self().Path());
        return;
    }
    engine_ = sounds_->PlayLoop(EngineSound, Self());
    if (!engine_) return;
    basePitch_ = engine_->Pitch;
    engine_->Volume = EngineVolume;
}

void SolidSoundBehaviour::OnFrame() {
    if (!engine_ || !controller_) return;
    // With a base pitch of 1 and the default factor of 0.1, the pitch stays 1 up to speed 10, is 3
    // at 30 and stops at 5.5 from 55 on.
    engine_->Pitch = std::min(EngineMaxPitch, std::max(basePitch_, basePitch_ * controller_->Speed() * SpeedFactor));
}

void SolidSoundBehaviour::OnVehicleCollisionEnter(float speed, Collider& other, Vec3) {
    PlayCrash(sounds_ ? sounds_.Get() : SoundManager::Of(Self()), CrashSound, Self(), speed, other, MinimalCrashSpeed);
}

void SolidSoundBehaviour::OnDestroy() {
    if (engine_) engine_->Stop();
}

void SolidSmokesBehaviour::Initialization() {
    // Saved before OnFrame starts to write the scaled rate into the same field.
    if (Smokes) rate_ = Smokes->Def.rate;
    SetEmitting(Smokes, false);
}

void SolidSmokesBehaviour::OnFrame() {
    if (!Smokes || !controller_) return;
    const float gas = controller_->CurrentGasPedalAmount();
    // Thicker as the pedal goes down.
    Smokes->Def.rate = rate_ * gas;
    SetEmitting(Smokes, gas > 0);
}

void SolidObstacleParticlesEmitter::Initialization() { SetEmitting(Sparkles, false); }

void SolidObstacleParticlesEmitter::OnVehicleCollisionEnter(float, Collider&, Vec3 point) {
    // Tests the controller's own speed, not the knock's, and exactly the minimum gives no sparks.
    if (!Sparkles || !controller_ || controller_->Speed() <= static_cast<float>(MinimalSpeedForSparkles)) return;
    Sparkles->Self().SetPosition(point);
    Sparkles->Play();
}

} // namespace chirpo::Racing

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace chirpo::Racing {

void SkidmarksManager::OnCreate() {
    // The ring's size is fixed here, so a later change to MaxMarksNumber has no effect. At least
    // one section keeps the modulo in AddSkidMark from dividing by zero.
    sections_.assign(static_cast<size_t>(std::max(MaxMarksNumber, 1)), {});
    mesh_ = std::make_shared<Mesh>();
    auto& renderer = Self().Add<MeshRenderer>();
    renderer.CastsShadow = false;
    // The renderer shares this mesh, so OnLateFrame refills it in place rather than making
    // another.
    renderer.Surfaces.push_back(
        {mesh_,
         Material{
             .name = "Skidmarks", .tint = 0x2A2A30, .unlit = true, .twoSided = true, .blending = Material::Alpha}});
}

// Pass -1 to start a strip and the returned index to continue it. An index outside the ring also
// starts a new one.
int SkidmarksManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    const int count = static_cast<int>(sections_.size());
    Section* last = lastIndex >= 0 && lastIndex < count ? &sections_[static_cast<size_t>(lastIndex)] : nullptr;
    // Compares the raised points, as they are stored. A point nearer than 0.5 uses up no section,
    // so a slow slide doesn't eat the ring.
    if (last && Length(last->Position - (position + normal * GroundDistance)) < kMinDistance) return lastIndex;
    const int index = next_;
    next_ = (next_ + 1) % count;
    Section& section = sections_[static_cast<size_t>(index)];
    section = {.Position = position + normal * GroundDistance,
               .Normal = normal,
               .Intensity = static_cast<uint8_t>(Clamp01(intensity) * 255),
               .LastIndex = last ? lastIndex : -1};
    if (last) {
        const Vec3 travel = section.Position - last->Position;
        // The side is at right angles to both travel and normal: moving along +z on flat ground,
        // left is -x. The edges lie MarkWidth to each side, so 0.2 makes a strip 0.4 wide.
        Vec3 side = Cross(travel, normal);
        // Travel straight along the normal has no sideways direction, and normalizing that zero
        // vector would break the edges.
        side = Length(side) > 0.00001f ? Normalized(side) : Vec3(0);
        section.PositionLeft = section.Position + side * MarkWidth;
        section.PositionRight = section.Position - side * MarkWidth;
        section.Tangent = Vec4(Normalized(travel), 1);
        // A strip's first section had no direction when it was added, so it takes its edges from
        // the second one. Without this the first quad would have no proper start.
        if (last->LastIndex == -1) {
            last->Tangent = section.Tangent;
            last->PositionLeft = last->Position + side * MarkWidth;
            last->PositionRight = last->Position - side * MarkWidth;
        }
    }
    changed_ = true;
    return index;
}

void SkidmarksManager::OnLateFrame() {
    // The whole mesh is rebuilt, so frames without a new section leave it alone.
    if (!std::exchange(changed_, false)) return;
    mesh_->Clear();
    for (const Section& section : sections_) {
        // Skips unused slots and the first section of a strip, which have no earlier section to
        // join.
        if (section.LastIndex < 0) continue;
        const Section& from = sections_[static_cast<size_t>(section.LastIndex)];
        const auto vertex = [&](Vec3 at, const Section& of) {
            Vertex v{.position = at, .normal = of.Normal};
            // Each end keeps its own section's intensity, so a mark can change strength along the
            // quad.
            v.color[3] = of.Intensity;
            return v;
        };
        mesh_->AddQuad(vertex(from.PositionLeft, from), vertex(section.PositionLeft, section),
                       vertex(section.PositionRight, section), vertex(from.PositionRight, from));
    }
    mesh_->Changed();
}

void SolidWheelSkidmarks::OnFrame() {
    SolidWheelBehaviour* wheel = Wheel;
    SolidController* car = wheel ? wheel->VehicleController.Get() : nullptr;
    if (!Manager || !car) return;
    if (wheel->IsGrounded && wheel->GroundHit && std::abs(car->SlideSpeed) > MinimalSkidMarksSlideSpeed) {
        // A slide speed of 7 against the default 10 gives intensity 0.7, stored as 178 of 255.
        last_ = Manager->AddSkidMark(wheel->GroundHit->point, wheel->GroundHit->normal,
                                     Clamp01(std::abs(car->SlideSpeed) / MaxSkidIntensity), last_);
    } else {
        // Forgetting the index makes the next slide start its own strip instead of joining across
        // the gap.
        last_ = -1;
    }
}

} // namespace chirpo::Racing
