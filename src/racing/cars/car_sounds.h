#pragma once

#include "engine/render/particles.h"
#include "racing/cars/car_controller.h"
#include "racing/cars/sound_manager.h"

namespace chirpo::Racing {

/// How a car looks as its controller drives it: the body rolls into turns and the front wheels steer; on the ground
/// dust puffs with the pedal, dark trails are left while the wheels are turned hard and rocks fly off the verges.
/// With `EngineSound` it also plays the engine, louder with speed, and with `CrashSound` a hard knock against
/// anything but the ground.
class CarBehaviour : public Component {
public:
    float MaximumWheelSteeringAngle = 30;
    float MaximumCarBodyRollAngle = 12;
    float StartsLeavingSkidmarksAt = 0.8f;
    bool EmitRocksOnlyOffRoad = false;
    float StartsEmittingRocksAt = 0.6f;
    float SmokesMultiplier = 2;
    int MinimalCrashSpeed = 2;
    Ref<Particles> SmokeLeft, SmokeRight, RocksLeft, RocksRight;
    Ref<Node> FrontRightWheel, FrontLeftWheel, BackRightWheel, BackLeftWheel, CarBody;
    SoundPtr EngineSound, CrashSound;

    /// The two trails, left and right, each under its smoke emitter.
    Node* Skidmarks(int side) const { return skids_[side]; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCrash(float speed, Collider& other, Vec3 point);

    Ref<SolidController> car_;
    Ref<SoundManager> sounds_;
    Ref<SoundSource> engine_;
    Ref<Node> skids_[2];
    float roll_ = 0, basePitch_ = 1, smokeAngle_ = 0;
    Vec2 smokeSize_;
};

/// A dark ribbon that a skidding wheel leaves on the road; `CarBehaviour` hangs one under each smoke emitter.
Node& MakeSkidmarks(Node& parent);

/// What the add-ons of a solid car share: once the car starts each finds its controller, hears its knocks and sets
/// itself up.
class SolidBehaviourExtender : public Component {
protected:
    void OnStart() override;
    virtual void Initialization() {}
    virtual void OnVehicleCollisionEnter(float /*speed*/, Collider& /*other*/, Vec3 /*point*/) {}

    Ref<SolidController> controller_;
};

/// The engine's loop, higher with speed, and a crash against anything but the ground.
class SolidSoundBehaviour : public SolidBehaviourExtender {
public:
    SoundPtr EngineSound, CrashSound;
    float EngineVolume = 0.5f;
    int MinimalCrashSpeed = 2;
    float EngineMaxPitch = 5.5f;
    float SpeedFactor = 0.1f;

    SoundSource* Engine() const { return engine_; }

private:
    void Initialization() override;
    void OnVehicleCollisionEnter(float speed, Collider& other, Vec3 point) override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<SoundManager> sounds_;
    Ref<SoundSource> engine_;
    float basePitch_ = 1;
};

/// Exhaust smoke while the gas pedal is down.
class SolidSmokesBehaviour : public SolidBehaviourExtender {
public:
    Ref<Particles> Smokes;

private:
    void Initialization() override;
    void OnFrame() override;

    float rate_ = 0;
};

/// Sparks where a fast car knocks into something.
class SolidObstacleParticlesEmitter : public SolidBehaviourExtender {
public:
    Ref<Particles> Sparkles;
    int MinimalSpeedForSparkles = 5;

private:
    void Initialization() override;
    void OnVehicleCollisionEnter(float speed, Collider& other, Vec3 point) override;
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
