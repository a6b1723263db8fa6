#pragma once

#include "engine/audio/sound.h"
#include "minigames/common/little_game.h"

/// The brick breaker. It is played on a table: x runs across the screen, and z up it towards the blocks.
namespace chirpo::Bricks {

class Ball;
class Block;

constexpr const char* kBestScoreKey = "GameBreakBestScore";

enum class GameState { NotStarted, Playing, Completed, Failed };

/// Serves, keeps the score, and ends the round. Only a completed round pays its coins; giving up counts as one.
class GameBreakManager : public LittleGame {
public:
    static inline Ref<GameBreakManager> instance;
    /// The run of blocks hit since the ball last met the paddle. It carries over into the next round.
    static inline PerRun<bool> is_touched;
    static inline PerRun<int> touch_count;

    GameState currentState = GameState::NotStarted;
    int coin = 0, score = 0, best_score = 0;
    /// Those present when the scene started.
    std::vector<Ref<Block>> allBlocks;
    std::vector<Ref<Ball>> allBalls;

    /// The playing screen, the result panel and the exit confirm panel; the last two are the round's.
    Ref<Node> _objmain, _objresult, _objissure;
    Ref<Label> label_score, label_best_score, label_coin, win_you_score, win_you_coin, win_best_score, FeedbackText;
    std::string GameNotStartedText, GameCompletedText, GameFailedText;
    SoundPtr StartSound, FailedSound;
    /// Before the new state's panels show.
    Signal<GameState> StateChanged;

    /// Reloads the scene, paying nothing.
    void Restart() { round->Press(Step::Reload); }
    void SetScore(int num);
    void SetCoin(int num);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Serve();
    void SwitchTo(GameState state);
    void ShowResult(int coinsWon);
};

} // namespace chirpo::Bricks
