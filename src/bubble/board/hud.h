#pragma once

#include "bubble/board/bubble_manager.h"

#include <array>

/// The bubble game's HUD: the shots (or, on timed levels, the seconds) left, the level's target as "07/30", the score
/// with its bar and the three stars that light at each third of the level's best score, and the level's number. The
/// blocks that a level does not use are hidden each time a level is built, so every level shows its own HUD.
namespace chirpo::BubbleShooter {

class Hud : public Component {
public:
    Ref<BubbleManager> game;
    /// The shots pill and the timer pill, of which a level shows one; the target pill and its icon.
    Ref<Node> ShotsBlock, TimeBlock, TargetBlock;
    Ref<Label> Shots, Time, Target, Score, Level;
    Ref<Image> TargetIcon, ScoreFill;
    std::array<Ref<Image>, 3> Stars;
    /// Each game type's target picture; a type without one shows no target.
    std::function<std::string(int gameType)> targetPicture;

    /// The target counter as the game shows it: each half with two digits, the counter capped at the target; a
    /// number of 100 or more keeps that half's last text.
    static std::string CounterText(int current, int target, const std::string& before);

private:
    void OnStart() override;
    void OnLevel();
    void Refresh();

    std::array<bool, 3> lit{};
};

} // namespace chirpo::BubbleShooter
