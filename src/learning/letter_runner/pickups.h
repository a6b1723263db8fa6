#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "learning/letter_runner/player_controller.h"

namespace chirpo {
class EnglishStudyManager;
} // namespace chirpo

namespace chirpo::Runner {

/// A letter on the road: touched by the runner, it flies up in front of the camera, spins, marks its cell on the
/// letter board and shrinks away.
class RunnerNumber : public Component {
public:
    static constexpr float kFlight = 1.5f, kShrink = 1, kLeave = 2, kMarkedScale = 0.19f;
    std::string itemName;
    bool hasDescription = false;
    std::string description;
    Ref<Node> cameraObj;
    Ref<EnglishStudyManager> english;
    Vec3 Pos1{0, 1, 3.5f};
    /// For the scene's effects, with the letter.
    static inline Signal<const std::string&> Collected;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Marked();
};

/// A coin: the runner's touch sends it flying to the runner. A magnet makes every coin's box wide.
class coinControl : public Component {
public:
    static constexpr Vec3 kMagnetBox{15, 7, 15};
    static constexpr float kFlight = 0.25f;
    Ref<Node> coinTrans;
    Ref<BoxCollider> box;
    Vec3 originalScale;
    bool moveToPlayer = false, moveToCoinTarget = false;
    Ref<Node> thisTrans;
    Ref<Node> newCoinPostionTarget;
    Ref<Node> punchCoinUIImage;
    static inline PerRun<bool> isONMagetPower;
    static inline PerRun<int> turnCount;

    void Collect();
    void ResetBox();

private:
    void OnStart() override;
    void OnFrame() override;
    void MagnetOn();
    void MagnetOff();
};

/// The four power-up bars: each runs down while its power lasts, faster for a lower upgrade.
class ProgressBar : public Component {
public:
    /// The fill falls `frame time × (kEndless − value) × kRate`.
    static constexpr float kEndless = 4, kRate = 0.02f;
    /// The jetpack's bar never runs down slower than at this value, so a flight always ends.
    static constexpr float kSlowestJetpack = 3;
    Ref<Image> magnetProgressBar, multiplierProgressBar, flyModeProgressBar, jumpModeProgressbar;
    Ref<PlayerController> playerScript;
    float MagnetValue = 1, MultiplerValue = 1, JetpackValue = 1, DoubleJumpValue = 1;

    /// Fill lost in one frame for a value.
    static float Drain(float frameTime, float value) { return frameTime * (kEndless - value) * kRate; }

private:
    void OnStart() override;
    void OnFrame() override;
    /// True when the power has just run out.
    bool RunDown(Image& bar, float value);
};

/// A thrown projectile: it flies ahead spinning and breaks the first barrel or pot in its way.
class ProjectileFlight : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace chirpo::Runner
