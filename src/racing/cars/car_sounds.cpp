#include "racing/cars/car_sounds.h"

#include "engine/scene/layers.h"
#include "engine/time/time.h"

namespace chirpo::Racing {

void CarBehaviour::OnStart() {
    car_ = Self().Get<SolidController>();
    sounds_ = SoundManager::Of(Self());
    if (car_) car_->Collided.Add(this, &CarBehaviour::OnCrash);
    if (EngineSound && sounds_) {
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
    roll_ += (steering - roll_) * Clamp01(dt);
    if (CarBody) CarBody->SetLocalEuler({0, 0, -roll_ * MaximumCarBodyRollAngle * std::abs(speed)});
    if (engine_) {
        engine_->Volume = std::max(0.f, std::abs(speed) + 0.1f - std::abs(steering * 0.5f)) * 0.6f;
        // Never silent in pitch, so the engine idles rather than stops.
        engine_->Pitch = std::max(0.5f, basePitch_ * (std::abs(speed * 3) + std::abs(steering * 2)) * 0.5f);
    }
    if (Smoke) {
        const float puffs =
            car_->IsGrounded ? std::abs(car_->CurrentGasPedalAmount()) * SmokesMultiplier * 6 * (0.3f + speed) : 0;
        Smoke->Def.rate = puffs;
        if (puffs > 0 && !Smoke->IsPlaying()) Smoke->Play();
        else if (puffs == 0) Smoke->Stop();
    }
}

void CarBehaviour::OnCrash(float speed, Collider& other) {
    if (!CrashSound || !sounds_ || other.Self().Layer == LayerNamed("Ground")) return;
    if (speed < static_cast<float>(MinimalCrashSpeed)) return;
    sounds_->PlaySound(CrashSound, Self().Position(), true);
    if (Sparkles && speed > static_cast<float>(MinimalSpeedForSparkles)) Sparkles->Emit(14);
}

void CarBehaviour::OnDestroy() {
    if (engine_) engine_->Stop();
}

} // namespace chirpo::Racing

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace chirpo::Racing {

void SkidmarksManager::OnCreate() {
    sections_.assign(static_cast<size_t>(std::max(MaxMarksNumber, 1)), {});
    mesh_ = std::make_shared<Mesh>();
    auto& renderer = Self().Add<MeshRenderer>();
    renderer.CastsShadow = false;
    renderer.Surfaces.push_back(
        {mesh_,
         Material{
             .name = "Skidmarks", .tint = 0x2A2A30, .unlit = true, .twoSided = true, .blending = Material::Alpha}});
}

int SkidmarksManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    const int count = static_cast<int>(sections_.size());
    Section* last = lastIndex >= 0 && lastIndex < count ? &sections_[static_cast<size_t>(lastIndex)] : nullptr;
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
        Vec3 side = Cross(travel, normal);
        side = Length(side) > 0.00001f ? Normalized(side) : Vec3(0);
        section.PositionLeft = section.Position + side * MarkWidth;
        section.PositionRight = section.Position - side * MarkWidth;
        section.Tangent = Vec4(Normalized(travel), 1);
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
    if (!std::exchange(changed_, false)) return;
    mesh_->Clear();
    for (const Section& section : sections_) {
        if (section.LastIndex < 0) continue;
        const Section& from = sections_[static_cast<size_t>(section.LastIndex)];
        const auto vertex = [&](Vec3 at, const Section& of) {
            Vertex v{.position = at, .normal = of.Normal};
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
        last_ = Manager->AddSkidMark(wheel->GroundHit->point, wheel->GroundHit->normal,
                                     Clamp01(std::abs(car->SlideSpeed) / MaxSkidIntensity), last_);
    } else {
        last_ = -1;
    }
}

} // namespace chirpo::Racing
