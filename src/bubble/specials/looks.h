#pragma once

#include "bubble/board/bubble_manager.h"

#include <string>

/// How the board's bubbles look, each code told apart by its shape as well as its colour: the specials' pictures, the
/// covers, clouds, labels and beams they carry as children, the big friends drawn over their hidden cells, and the
/// effects the specials show when they act.
///
///     game.ball = MakeBoardBubble;
///     game.Repaint = RepaintBubble;
///     AddSpecialEffects(screen, game);
namespace chirpo::BubbleShooter {

/// The baked picture of a code, with a snow bubble's crack once it has been hit.
std::string PictureFor(int code, int hitsLeft = 1);
/// A board bubble's node under a parent, named as the pots read it.
Bubble& MakeBoardBubble(Node& parent, int code);
/// Shows the look of the bubble's code and hits left now.
void RepaintBubble(Bubble& bubble);
/// The picture that a rescue flies: 1 the chick, 3 the puppy, 7 the panda.
Node& MakeRescuePicture(Node& parent, int kind);
/// The specials' effects on the screen: splashes, the cold eruptions' arrows, the shot counters' numbers, and the
/// point that rescues fly to.
void AddSpecialEffects(Node& screen, BubbleManager& game, Vec2 rescueTo);

/// The moving cluster's object under the board: its squares, its body that turns or swings it, the side colliders it
/// drifts between and the hinge it hangs from. Every level build rebuilds it from the level's cluster file.
void AddMovingCluster(Node& board, BubbleManager& game);

} // namespace chirpo::BubbleShooter
