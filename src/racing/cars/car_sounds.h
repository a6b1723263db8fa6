#pragma once

#include "engine/render/particles.h"
#include "racing/cars/car_controller.h"
#include "racing/cars/sound_manager.h"

namespace chirpo::Racing {

/// How a car looks and sounds as its controller drives it: the body rolls into turns, smoke follows the pedal, the
/// engine's pitch follows the speed, and a hard knock against anything but the ground sounds a crash.
class CarBehaviour : public Component {
public:
    float MaximumCarBodyRollAngle = 12;
    int MinimalCrashSpeed = 2;
    float SmokesMultiplier = 2;
    Ref<Node> CarBody;
    Ref<Particles> Smoke, Sparkles;
    int MinimalSpeedForSparkles = 5;
    SoundPtr EngineSound, CrashSound;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCrash(float speed, Collider& other);

    Ref<SolidController> car_;
    Ref<SoundManager> sounds_;
    Ref<SoundSource> engine_;
    float roll_ = 0, basePitch_ = 1;
};

} // namespace chirpo::Racing

namespace chirpo::Racing {

/// The scene's skid marks: a ring of sections, the oldest overwritten, drawn as one mesh of dark strips.
class SkidmarksManager : public Component {
public:
    struct Section {
        Vec3 Position, Normal;
        Vec4 Tangent;
        Vec3 PositionLeft, PositionRight;
        uint8_t Intensity = 0;
        int LastIndex = -1;
    };

    int MaxMarksNumber = 1024;
    float MarkWidth = 0.2f;
    float GroundDistance = 0.02f;
    static constexpr float kMinDistance = 0.5f;

    /// Returns the section's index, to continue the strip from; `lastIndex` itself when the point is too near it.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);
    const std::vector<Section>& Sections() const { return sections_; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    std::vector<Section> sections_;
    int next_ = 0;
    bool changed_ = false;
    std::shared_ptr<Mesh> mesh_;
};

/// Leaves marks under one wheel while the car slides sideways.
class SolidWheelSkidmarks : public Component {
public:
    float MinimalSkidMarksSlideSpeed = 5, MaxSkidIntensity = 10;
    Ref<SolidWheelBehaviour> Wheel;
    Ref<SkidmarksManager> Manager;

private:
    void OnFrame() override;

    int last_ = -1;
};

} // namespace chirpo::Racing
