#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/scenes.h"

namespace chirpo::Zigzag {

/// The car: it drives itself along its heading and turns, leaning, to the heading it is told.
class YOXPlayer : public Component {
public:
    /// Units a second of scaled time, and how fast a turn closes.
    float speed = 0.1f, turnSpeed = 100;
    /// The heading it turns to: 0 is forward (+z), 90 to the right (+x).
    float turnDirection = 0;
    Template deathEffect;
    std::vector<SoundPtr> soundTurn;
    std::string soundSourceTag = "GameController";

    void SetTurn(float heading);
    /// Ends the run: the controller's game over follows in 2 seconds.
    void Die(int deathType);

private:
    void OnFrame() override;
};

} // namespace chirpo::Zigzag
