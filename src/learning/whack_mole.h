#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "kit/round.h"

#include <functional>

/// Whack-a-mole: moles rise from their holes in waves that grow over a 30-second game, and each tap that finds a mole
/// above ground knocks it down for 10 points. Five seconds after the time is up the scene starts afresh. No coins are
/// paid.
///
///     auto& game = scene.AddChild("GameManager").Add<WhackMole::GameManager>();
///     game.moleManager->maxMoles = [](float t) { return 1 + 2.5f * t; };
///     game.anim.Add([](const std::string& trigger) { ... });    // "StartTrigger", "GameOverTrigger"
namespace chirpo::WhackMole {

class MoleManager;

/// Times the game: waits for the first tap, counts down, and reloads the scene after the game.
class GameManager : public Component {
public:
    enum State { START, PLAY, GAMEOVER };

    /// Elapsed share of the game, 0..1, which the waves read.
    static inline float time = 0;
    static constexpr float waitTime = 5;

    float timeLimit = 30;
    /// The canvas's animation triggers, by name; the scene plays them.
    Signal<const std::string&> anim;
    Ref<MoleManager> moleManager;
    Ref<Label> remainingTIme;
    /// The music.
    Ref<SoundSource> audioSet;
    State state = START;
    float timer = 0;
    /// Leaves for the maths menu.
    Ref<Round> round;

    void BackToMath();

private:
    void OnStart() override;
    void OnFrame() override;
};

/// One mole: it rises, waits a second above ground and sinks again, unless a hit sends it down at once.
class MoleController : public Component {
public:
    enum State { UNDER_GROUND, UP, ON_GROUND, DOWN, HIT };

    /// World heights of the mole up and down.
    static constexpr float TOP = -0.1f, BOTTOM = -1.65f;

    /// Units a frame.
    float moveSpeed = 0.1f;
    float waitTime = 1;
    int Number = 0;
    float tmpTime = 0;
    State state = UNDER_GROUND;

    void Up();
    /// False for a mole under ground; otherwise it goes straight down and is under ground.
    bool Hit();

private:
    void OnFrame() override;
    void SetHeight(float height);
};

/// Raises the waves of moles.
class MoleManager : public Component {
public:
    /// The scene's moles, all tagged "Mole", found as it starts.
    std::vector<Ref<MoleController>> moles;
    bool generate = false;
    /// Moles a wave as the game goes on, from the share of it that has passed.
    std::function<float(float)> maxMoles = [](float) { return 1.f; };

    void StartGenerate();
    void StopGenerate();

private:
    void OnStart() override;
    Routine Generate();
};

/// Takes the taps: a tap on a mole above ground swings the hammer there, with an effect, a sound and a shake.
class HummerController : public Component {
public:
    /// The hit effect, made where the hammer lands.
    Template particle;
    SoundPtr hitSE;
    Ref<SoundSource> audioSet;
    /// For the scene's looks, as the hammer lands.
    Signal<> Struck;

    void SpeakNumber(int) {}

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Strike(Vec3 at);
};

/// Bobs the camera up and back over seven frames.
class CameraController : public Component {
public:
    static constexpr float MAGNITUDE = 0.4f;

    Vec3 defaultPos;

    void Shake();

private:
    void OnStart() override { defaultPos = Self().Position(); }
    Routine Shaking();
};

class ScoreManager : public Component {
public:
    static inline int score = 0;

    Ref<Label> text;

private:
    void OnCreate() override { score = 0; }
    void OnFrame() override;
};

/// Removes the hit effect a second after it starts.
class ExplosionController : public Component {
private:
    void OnStart() override { Self().Destroy(1); }
};

} // namespace chirpo::WhackMole
