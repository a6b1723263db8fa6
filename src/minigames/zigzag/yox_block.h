#pragma once

#include "engine/audio/sound.h"
#include "minigames/zigzag/types.h"

namespace chirpo::Zigzag {

/// A pickup, or anything else that acts when the car touches it: a roadside trigger that ends the run, for one.
class YOXBlock : public Component {
public:
    std::string touchTargetTag = "Player";
    std::vector<Types::TouchFunction> touchFunctions{Types::TouchFunction{}};
    /// 0: it stays.
    int removeAfterTouches = 0;
    std::string hitAnimation;
    SoundPtr soundHit;
    std::string soundSourceTag = "GameController";
    Template deathEffect;

private:
    void OnStart() override { isRemovable = removeAfterTouches > 0; }
    void OnTriggerEnter(Collider& other) override;

    bool isRemovable = false;
};

} // namespace chirpo::Zigzag
