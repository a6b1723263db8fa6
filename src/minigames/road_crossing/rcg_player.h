#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/scene/scenes.h"

namespace chirpo::RoadCrossing {

/// The hopping character. It hops one grid step toward a target, keeps one hop waiting while busy, scores each new
/// row, rides platforms, bounces back from obstacles and dies on deadly blocks. The controller and the trigger blocks
/// call its operations by name; it tells the controller of rows, coins and deaths the same way.
class RCGPlayer : public Component {
public:
    /// The furthest row scored so far, and what a new row is worth.
    int moveProgress = 0, moveScore = 1;
    /// Receives "ChangeScore" and "ChangeLives"; the node tagged "GameController" if none is given.
    Ref<Node> gameController;
    float speed = 2.8f;
    /// Set by `SetPlayerSpeed`, for every character at once.
    static inline float speedMultiplier = 1;
    bool isMoving = false;
    Vec3 previousPosition;
    static inline Vec3 targetPosition;
    /// Side walls that follow the character's x.
    Ref<Node> moveLimits;
    /// Left before the next hop, after a bounce.
    float moveDelay = 0;
    std::string nextMove = "stop", currentMove;
    float moveHeight = 0;
    /// Plays the states below; without one the character hops unanimated.
    Ref<Animator> animatorObject;
    /// States of the model's animator: a hop, a coin, coming back and the win.
    std::string animationMove = "Jump", animationCoin = "coin", animationSpawn = "spawn", animationVictory = "victory";
    /// One for each kind of death: 0 caught, 1 run over, 2 fallen in.
    std::vector<Template> deathEffect;
    bool isInvulnerable = false;
    Ref<Node> attachedToObject;
    bool isVictorious = false;
    std::vector<SoundPtr> soundMove, soundCoin;
    std::string soundSourceTag = "GameController";

    /// "forward", "backward", "left" or "right".
    void Move(const std::string& direction);
    /// An obstacle: back to where the hop began, and no hop for a while.
    void CancelMove(float moveDelayTime);
    void ChangeHeight(Node& target);
    void AddCoin(int addValue);
    void Die(int deathType);
    void Spawn();
    void SetPlayerSpeed(float value);
    void AttachToThis(Node& platform);
    Routine AttachAnimation(Ref<Node> target);
    void Victory();
    void Detach();

    /// For the look: a hop began, and with which death the character went.
    Signal<> Hopped, Bounced, Spawned;
    Signal<int> Died;

private:
    void OnStart() override;
    void OnFrame() override;

    void ReadKeys();
    void PlayOnModel(const std::string& state);
};

} // namespace chirpo::RoadCrossing
