#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <vector>

/// The bubble scene's flyers: a bee that flies five paths in turn, facing the other way on the fourth, and an owl
/// that flies four, facing the other way on the third; each blinks at the end of a path and starts again at once.
namespace chirpo::BubbleShooter {

/// What the two flyers share: the paths, the step they are on, the size they face forward at, and the blink.
class PathFlyer : public Component {
public:
    std::vector<Vec3> path_one, path_two, path_three, path_four;
    int flyModel = 1;
    float setScale = 1;
    Signal<> Blinked;

protected:
    /// One step of the flyer's table: its path, its seconds, and whether it faces the other way for it.
    struct Leg {
        const std::vector<Vec3>* path;
        float seconds;
        bool back;
    };
    virtual std::vector<Leg> Legs() const = 0;

private:
    void OnStart() override { FlyStep(); }
    void Complete();
    void FlyStep();
};

class TheBeesPath : public PathFlyer {
public:
    std::vector<Vec3> path_five;

private:
    std::vector<Leg> Legs() const override {
        return {{&path_one, 7, false},
                {&path_two, 5, false},
                {&path_three, 2, false},
                {&path_four, 6, true},
                {&path_five, 2.5f, true}};
    }
};

class TheowlPath : public PathFlyer {
    std::vector<Leg> Legs() const override {
        return {{&path_one, 5, false}, {&path_two, 2, false}, {&path_three, 6, true}, {&path_four, 2.5f, true}};
    }
};

} // namespace chirpo::BubbleShooter
