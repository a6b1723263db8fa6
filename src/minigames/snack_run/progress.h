#pragma once

#include "engine/scene/scenes.h"
#include "minigames/snack_run/motions.h"

/// The lists of achievements and challenges, and the panels that tell of one reached.
namespace chirpo::Snackrun {

/// Shows an achievement's stars and whether it is reached: a row's or a panel's "Badge", and the picture under it.
void LoadBadge(Node& badge, int achievement);

class AchievementsMenu : public Component {
public:
    /// The rows are made under it, named after their achievements.
    Ref<Node> list;
    /// Builds one row; it holds "Badge" and a button bound to its own `AchievementButton`.
    std::function<Node&(Node& list, int achievement)> makeRow;
    bool stopInstantiate = false;

    void LoadAchievementsMenu();

private:
    void OnStart() override;
};

/// A row of the achievements list: it opens the detail window for its achievement.
class AchievementButton : public Component {
public:
    Ref<Node> window;
    int position = 0;

    void LoadAchievementPanel();
};

/// The panel that slides in when an achievement is reached.
class AchievementUnlocked : public Component {
public:
    static inline Ref<Node> achievementPanel;
    static void ShowAchievementUnlocked(int achievement);

private:
    void OnCreate() override;
};

class ChallengesMenu : public Component {
public:
    Ref<Node> list;
    std::function<Node&(Node& list, int challenge)> makeRow;

    void LoadData();
    /// A row's "Image", "Name" and "State", and its reward button ("State" itself).
    void LoadInformation(int challenge, Node& row);
    /// The detail window's start button: the next run plays the chosen challenge.
    void StartChallenge();
    /// A completed row's reward button pays that row's challenge, once.
    void Reward(int challenge);

private:
    void OnStart() override;
};

/// A row of the challenges list.
class ChallengesButton : public Component {
public:
    Ref<Node> window;
    int position = 0;

    void Down();
    void LoadChallengePanel();
};

/// The panel of a challenge completed in this run, after the crash.
class ChallengesCompleted : public Component {
public:
    static inline Ref<Node> window, panel;
    static void ShowChallengePanel(int challenge);

private:
    void OnCreate() override;
};

} // namespace chirpo::Snackrun
