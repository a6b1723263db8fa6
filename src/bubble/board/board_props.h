#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

/// The props round the bubble board: the fall of a dropped bubble, the pots under the launcher that catch what falls
/// and score it, and the pegs between them. A fall is a plain flight under strong gravity, in the board's units; a
/// pot catches what crosses its mouth, a peg knocks aside what passes over it.
///
///     Pot& pot = AddPot(board, {-180, -290}, 500);     // the scene's, with its look
///     pot.Scored.Add(&effects, &Effects::ShowScore);
namespace chirpo::BubbleShooter {

class BubbleManager;

class FallEffect : public Component {
public:
    /// Board units a second.
    Vec2 velocity;
    float gravity = 1800;
    /// Caught before the level's first shot, it rests where it landed.
    bool resting = false;

private:
    void OnFrame() override;
};

/// Makes a node fall from where it is, at an angle in degrees and a speed, with a random sideways push.
FallEffect& Fall(Node& node, float angle, float speed);

class Pot : public Listed<Pot> {
public:
    Ref<BubbleManager> game;
    int score = 100;
    /// Half the mouth's width, and the mouth's height above the pot's centre, in board units.
    float halfWidth = 52, mouth = 18;
    /// The score and where the pop rises from, in board units.
    Signal<Vec3, int> Scored;

    /// What crossed the mouth between two board points: a bubble scores and goes, a monster scores once and flies
    /// in. Before the level's first shot nothing scores and the faller rests. True when the pot took it.
    bool Catch(Node& falling, FallEffect& fall, Vec2 before, Vec2 after);
};

class TrigerPen : public Listed<TrigerPen> {
public:
    Ref<BubbleManager> game;
    int score = 50;
    float radius = 10;
    Signal<Vec3, int> Scored;

    /// Knocks a faller aside when it passes over the peg; a monster scores here once.
    void Touch(Node& falling, FallEffect& fall, Vec2 at);
};

} // namespace chirpo::BubbleShooter
