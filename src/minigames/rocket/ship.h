#pragma once

#include "engine/math/math.h"
#include "minigames/rocket/state_machine.h"

#include <functional>
#include <optional>
#include <string>

/// The rocket climb's flight: each tap pushes the rocket away from the tapped point and burns gas, a constant force
/// pulls it down, and the run climbs until a crash, an empty tank or the winning height.
namespace chirpo::Rocket {

/// The rocket's body, in the game plane. Forces gather until the next physics step, which applies them over its time
/// (a mass of 1) and then its drag.
struct Body {
    Vec3 position{0};
    Vec3 velocity{0};
    float drag = 0;
    bool kinematic = false;
    Vec3 force{0};

    void AddForce(Vec3 push) { force += push; }
    void Step(float seconds);
};

/// What the rocket asks of the screen, the level builder and its sound: each may be left empty.
struct ShipLinks {
    std::function<void()> HideTapAnywhere, ShowTutorial, ShowAds, HideAds, UpdateHUD, ShowGameOver, ShowWinGame;
    std::function<void(const std::string&)> TotalScore, BestScore;
    /// Steps the sky's colour.
    std::function<void()> NextColor;
    std::function<void(int index)> SpawnBlock;
    std::function<void(Vec3 position)> DestroyObstaclesAt;
    /// Draws the pick-ups within the radius 5 % of the way in.
    std::function<void(float radius)> Attract;
    std::function<void(Vec3 at)> Explode;
    /// "thrustle", "Coin" or "Bomb".
    std::function<void(const char* clip)> Play;
    /// The music starts at lift-off, and fades by the given share each frame after the end.
    std::function<void()> StartMusic;
    std::function<void(float share)> FadeMusic;
    /// The model is blown up.
    std::function<void()> DestroyGraphics;
};

class ShipController {
public:
    static constexpr float kGasPerTap = 5;
    static constexpr float kGraceSeconds = 5;

    /// A tap adds `jumpForce` over one step of 1/60 s: some 6 units a second, against a pull of 8 a second each second.
    float jumpForce = 360, gravityForce = 8, maxVelocity = 14;
    bool attractControl = false, isTiltController = false;
    int heightToWin = 1000;
    float totalGas = 300, currentGas = 0;
    float currentCoins = 0, currentHeight = 0;
    int astronauts = 0;
    float attractDistance = 0;
    bool destroyed = false;
    float timer = 0;
    int lastColorChange = 0;
    float currentJumpforce = 0;
    bool canPlay = false;
    int thrust = 0;
    /// The model's yaw in degrees, from +30 (at rest or drifting left) to -30, following the sideways speed.
    float graphicsYaw = 0;

    Body body;
    ShipLinks links;
    StateMachine stateMachine;

    /// At scene start: "WAITING", with a full tank.
    void Start();
    /// The machine's frame step, then the wait for the game-over panel.
    void Frame(float seconds);

    /// From the start button: taps count from now on.
    void CanPlay();
    /// A press on the screen, with the point it names in the game plane. Only a tap check in "WAITING" or "PLAYING"
    /// comes through.
    void Press(Vec3 tapped);
    /// The rocket touched something that is no pick-up.
    void Collide();
    /// The continue video ended with its reward, or the child declined the offer.
    void Continue() { stateMachine.ProcessTriggerEvent("CONTINUE"); }
    void Decline() { stateMachine.ProcessTriggerEvent("NO_ADS"); }

    void AddGas(float amount);
    void AddCoins(float amount);
    void AddAstronaut(float coins);

    const std::string& State() const { return stateMachine.Current(); }
    /// "12.50m".
    static std::string Metres(float height);

private:
    void CheckControl();
    void OnTap(Vec3 tapped);
    void OnPlaying();
    void OnPlayingIn();
    void Consume();
    void OnPlayingInFromAds();
    void OnNoAds();
    void SaveScore();
    void GameOverShow(float seconds);

    float frameSeconds = 0;
    std::optional<Vec3> pressed;
    float gameOverIn = -1;
};

/// The camera eases toward the rocket each physics step, keeping its own depth, then adds its offset.
Vec3 FollowCamera(Vec3 camera, Vec3 target, Vec3 offset, float seconds);

} // namespace chirpo::Rocket
