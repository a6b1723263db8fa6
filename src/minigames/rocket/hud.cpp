/*
 * Works out the climb's screen values without drawing them: a fade or sky step takes the current
 * value and returns the next, which the caller keeps between frames. The tutorial choice lives in
 * Prefs.
 */
#include "minigames/rocket/hud.h"

#include "minigames/rocket/records.h"
#include "platform/prefs.h"

namespace chirpo::Rocket {

int GameOverPayout() { return RoundToInt(Economy::GetFM()); }

bool ReviveOffer::VideoEnded() {
    const bool goesOn = VideoAdsReward;
    VideoAdsReward = false;
    return goesOn;
}

bool TutorialShows() {
    if (Prefs::GetString("tutorialState") != "hide") return true;
    Prefs::SetString("tutorialState", "hide");
    return false;
}

void HideTutorialForGood() { Prefs::SetString("tutorialState", "hide"); }

float FadeToward(float alpha, float targetAlpha) {
    alpha += (targetAlpha - alpha) * 0.1f;
    return alpha <= 0.01f ? 0 : alpha >= 0.99f ? 1 : alpha;
}

Vec3 BackgroundColors::Frame(Vec3 current, float seconds) {
    if (backgroundColors.empty()) return current;
    // The share applies to what is left from `current`, not from a fixed start: 1 s into a 2 s
    // change covers half the remaining gap, and from 2 s on the target itself comes back.
    const float percent = Clamp01(std::min((currentTime + seconds) / timeForChange, 1.f));
    currentTime += seconds;
    return glm::mix(current, backgroundColors[static_cast<size_t>(currentColor)], percent);
}

void BackgroundColors::NextColor() {
    currentTime = 0;
    if (!backgroundColors.empty()) currentColor = (currentColor + 1) % static_cast<int>(backgroundColors.size());
}

} // namespace chirpo::Rocket
