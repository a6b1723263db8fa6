#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/physics/physics_2d.h"

namespace chirpo::Feeding {

class GameManager;

/// Follows the finger left and right, and tells what its trigger meets by that thing's name.
class DragonControl : public Component {
public:
    float speedMax = 10;
    /// How far from the middle it may go.
    float spriteWidthHalf = 2.2f;
    Ref<GameManager> gameManager;
    Ref<Body2D> body2d;
    Vec3 scaleBase{1};
    std::vector<SoundPtr> sndDragonEat;
    SoundPtr sndBomb;
    bool canPlay = false;
    Signal<> Swallowed, Fell;

    void StartGame();
    void GameOver();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Steer();
    void Swallow(Node& item);
};

/// The dragon's acting, on its model: it leans into its flight, gapes at fruit that comes near, chews and tumbles.
class DragonActing : public Component {
public:
    Ref<DragonControl> Dragon;

private:
    void OnStart() override;
    void OnFrame() override;

    bool SmellsFruit() const;

    float lean_ = 0;
};

} // namespace chirpo::Feeding
