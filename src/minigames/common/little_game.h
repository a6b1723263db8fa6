#pragma once

#include "engine/base/per_run.h"
#include "engine/ui/label.h"

namespace chirpo {

/// Counters that all mini-games share until the app closes.
struct LittleGameData {
    /// When a game was last left, in seconds since launch.
    static inline PerRun<float> Game_Start_Time;
    static inline PerRun<int> Game_Car_Ads_Num, Game_BreakOut_Ads_Num;
};

/// Pays a round's coins into the wallet and clears them, so that they cannot be paid twice.
void PayOut(int& coins);

/// Shows a number on a pill, which bounces if that changes it.
void ShowCount(Label& label, int count);

/// The controller of a game that is left in the standard way, which never costs a child the round's coins:
///
///     back button or key  ->  confirm panel  -- no -->  the round goes on
///                                            -- yes ->  the result panel  -- back or home -->  the hub
///
/// A game derives from it and says what each step means for its round; its scene calls `AddExitControls`.
class LittleGame : public Component {
public:
    Ref<Node> ExitPanel;

    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    /// Settles up and goes to the hub, by way of an ad if one is ready.
    void ExitLittleGame();
    void BackTOSelectGameScene() { ExitLittleGame(); }

protected:
    /// No round is under way, as when the result panel shows, so there is nothing to confirm.
    virtual bool LeavesAtOnce() const = 0;
    /// False at moments when the back button does nothing.
    virtual bool CanPause() const { return true; }
    virtual void PauseRound() = 0;
    virtual void ResumeRound() = 0;
    /// Ends the round as a loss would, bringing up the result panel.
    virtual void EndRound() = 0;
    /// On leaving: pays and saves whatever the end of the round did not.
    virtual void SettleUp() {}
    /// Every frame, after the back key has been tested.
    virtual void OnGameFrame() {}

private:
    void OnFrame() final;
    /// Only stamps the time of leaving: no stat of the pet changes.
    static void AddHappyValue();
};

} // namespace chirpo
