#pragma once

#include "engine/base/per_run.h"
#include "kit/round.h"

namespace chirpo {

/// Counters that all mini-games share until the app closes.
struct LittleGameData {
    /// When a game was last left, in seconds since launch.
    static inline PerRun<float> Game_Start_Time;
    static inline PerRun<int> Game_Car_Ads_Num, Game_BreakOut_Ads_Num;
};

/// A game that is left in the standard way, which never costs a child the round's coins:
///
///     back button or key  ->  confirm panel  -- no -->  the round goes on
///                                            -- yes ->  the result panel  -- back or home -->  the hub
///
/// Its round does the work (`AddGameRound` with the default steps); these are the exit sequence's own names, which
/// the game's buttons are named after.
class LittleGame : public Component {
public:
    Ref<Round> round;

    void ButtonIsExitGame() { round->Press(Step::Confirm); }
    void ButtonYes() { round->GiveUp(); }
    void ButtonNo() { round->Press(Step::Resume); }
    /// Settles up and goes to the hub, by way of an ad if one is ready.
    void ExitLittleGame() { round->Leave(); }
    void BackTOSelectGameScene() { round->Press(Step::Leave); }

    /// Takes its round, and points the game's own names for its result panel, its exit confirm panel and the result
    /// panel's values (in order) at the round's.
    void TakeRound(Round& taken, Ref<Node>& resultPanel, Ref<Node>& exitPanel, std::vector<Ref<Label>*> values) {
        round = taken;
        resultPanel = taken.ResultPanel;
        exitPanel = taken.ConfirmPanel;
        for (size_t i = 0; i < values.size() && i < taken.Values.size(); ++i) *values[i] = taken.Values[i];
    }
};

} // namespace chirpo
