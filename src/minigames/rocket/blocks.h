#pragma once

#include "engine/math/random.h"

#include <functional>
#include <list>
#include <string>

/// The rocket climb's second mode: a column of blocks three wide, where the child taps the one breakable block of the
/// bottom row before the clock runs out. A right tap lowers the column a row and adds one at the top; a wrong tap ends
/// the round.
namespace chirpo::Rocket {

struct BlockBehavior {
    int id = 0;
    bool canBeBroken = false;
    /// The row it starts at, and how many rows it has moved down since: its level is their sum, 0 the bottom row.
    int startY = 0, currentPos = 0;
    float x = 0;
    /// Shown where it eases toward its row.
    float y = 0;
    /// Placed before the round, and tappable before it starts.
    bool isInitial = false;
    /// Which of the right or wrong looks it wears.
    int look = 0;
    /// Passed through (`usedMaterial`), or the wrong one that was tapped (`wrongMaterial`).
    bool used = false, wrong = false;

    int Level() const { return startY + currentPos; }
    /// Its collider is on only at the bottom.
    bool Tappable() const { return Level() <= 0; }
};

struct BlockLinks {
    std::function<void()> CheckShowTutorial, ShowBestScore;
    std::function<void(int points)> CurrentPoints, TotalScore, UpdateBestScore;
    /// The share component's score.
    std::function<void(int points)> ShareScore;
    std::function<void(const std::string& text)> TimeLabel;
    /// A block's own sound.
    std::function<void(const BlockBehavior&)> Sound;
    /// The end's display: the full one, one time in ten, or the banner.
    std::function<void(bool full)> ShowEnd;
};

class BlockManager {
public:
    static constexpr int kColumns[] = {-2, 0, 2};
    static constexpr int kRows = 6;
    /// The clock of a round, which waits for the first right tap.
    static constexpr float kRoundSeconds = 61;

    int currentPoints = 0, pointsPerBlock = 1;
    float currentTime = kRoundSeconds;
    bool isGameOver = false, started = false;
    /// How many sky colours the background steps through, and the one it eases toward.
    int colors = 5, currentColor = 0;
    /// How many looks there are of right and of wrong blocks.
    int rightLooks = 3, wrongLooks = 3;
    std::list<BlockBehavior> blocks;
    BlockLinks links;
    Rng* random = &Random;

    /// The scene's eighteen starting blocks, six rows of three with one breakable in each.
    void PlaceStartingBlocks();
    /// The clock, once started, and the blocks easing down.
    void Frame(float seconds);
    /// Once the round is over, a tap on a block of the bottom row is only heard.
    void Tap(BlockBehavior& block);
    /// "01:01" for 61 seconds.
    static std::string Clock(float seconds);

private:
    void OnBlockBreak();
    void OnGameOver();
    void AddRow(int startY, float y, bool isInitial);
    int nextId = 1;
};

} // namespace chirpo::Rocket
