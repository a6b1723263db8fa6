#pragma once

#include "engine/math/math.h"

#include <string>
#include <vector>

/// The rocket climb's screen rules: what a game over pays, the revive offer's one video, the tutorial's saved choice,
/// the panels' fade and the sky that changes colour with height.
namespace chirpo::Rocket {

/// The coins a game over pays into the wallet: the whole of FM, halves to the even number. FM is not lowered, so each
/// game over in a launch of the app pays all of it again.
int GameOverPayout();

/// The revive offer: its video grants one continue a scene, then its watch button goes.
struct ReviveOffer {
    /// The scene grants its continue: set from the start.
    bool VideoAdsReward = true;

    /// The watch button shows while the continue is still to be had.
    bool CanWatch() const { return VideoAdsReward; }
    /// The video ended, whether watched, skipped or failed to show: true when the run goes on.
    bool VideoEnded();
};

/// "tutorialState": the tutorial shows until the child closes it once.
bool TutorialShows();
void HideTutorialForGood();

/// A panel's alpha each frame, 10 % of the way to its target, snapping at the ends.
float FadeToward(float alpha, float targetAlpha);

/// The sky's colours, eased toward one after the other every ten metres.
struct BackgroundColors {
    std::vector<Vec3> backgroundColors;
    int currentColor = 0;
    float timeForChange = 2, currentTime = 0;

    Vec3 Frame(Vec3 current, float seconds);
    void NextColor();
};

} // namespace chirpo::Rocket
