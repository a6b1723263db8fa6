#pragma once

#include "engine/ui/label.h"
#include "kit/round.h"

/// Pop the balloon: a balloon floats up from the meadow, and a tap pops it before it drifts away. Enough pops win.
namespace chirpo::TemplateGame {

class Game : public Component {
public:
    static constexpr int kPopsToWin = 5;

    Ref<Round> round;
    /// A button that rises up the screen, and the pill that counts the pops.
    Ref<Node> Balloon;
    Ref<Label> ScoreLabel, ResultLabel;
    /// Logical pixels a second.
    float riseSpeed = 170;

    /// For the scene's effects, with where the balloon burst.
    Signal<Vec2> Popped;

    /// The balloon's button.
    void Pop();

private:
    void OnCreate() override;
    void OnFrame() override;

    void NewRound();
    void Launch();

    int pops = 0;
};

} // namespace chirpo::TemplateGame
