#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "kit/round.h"
#include "minigames/snack_run/data.h"
#include "platform/ad_networks.h"

/// What every Snack Run class leans on: the settings, the logs, the rewarded video, sounds and music.
namespace chirpo::Snackrun {

/// First on the scene, so that it has read the settings before any other Snack Run component is made.
class Initialization : public Component {
public:
    static inline PerRun<Data> data;
    /// The device is online. The app's own ads need no network, so this stays true; the leaderboard also needs its
    /// address and switch (`data.active.leaderboard`).
    static inline PerRun<bool> isConnected = false;

    /// Reads the settings now, for tests and for scenes that need them while wiring.
    static void Load();

private:
    void OnCreate() override { Load(); }
};

/// Plays the rewarded video and raises `adIsFinished` only when it was watched to its end.
///
///     if (!VideoAds::CanShow()) return;          // the button is hidden then, too
///     VideoAds::ShowRewardedAd();
///     Run(VideoAds::WhenFinished(this, grant));
class VideoAds : public Component, public VideoAdsShowListener {
public:
    static inline PerRun<bool> adIsFinished = false;
    static inline Ref<VideoAds> instance;

    /// The video switch is on and a rewarded video is ready to show.
    static bool CanShow();
    static void ShowRewardedAd();
    /// Checks once a second for a finished video, then grants it once and clears the flag.
    static Routine WhenFinished(Callback grant);

private:
    void OnCreate() override { instance = this; }
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
};

/// One-shot sounds, while the sounds switch is on.
class GameSounds : public Component {
public:
    static inline Ref<SoundSource> source;

    static void ButtonClicked();
    static void Play(const std::string& clip);
    static void ChangeVolume(float volume);

private:
    void OnCreate() override;
};

/// The menu, pause and game tunes, faded into each other, while the music switch is on.
class GameMusic : public Component {
public:
    static inline Ref<GameMusic> instance;
    /// A fade's step, as a share of the full volume, every tenth of a second.
    float speed = 0.2f;
    /// The next song of the game's list.
    int n = 0;

    static void StartMenuMusic();
    static void StartPauseMusic();
    static void StartGameMusic();
    static void StopMusic();
    static void ChangeVolume(float volume);

private:
    void OnCreate() override;
    void OnStart() override;
    void ChangeMusic(const std::string& clip, bool change);
    Routine Fade(float step, float maxVolume, std::string clip, bool change);
    void NextSong();

    Ref<SoundSource> source;
    RoutineId fading = 0;
};

/// Logs, the run's counts of achievements and challenges, and the ways out of the scene.
class Tools : public Component {
public:
    static inline Ref<Tools> tools;
    /// The kit's round: its menu, play, pause and result phases, and the way out.
    static inline Ref<Round> round;

    // The current run's counts. The chosen challenge lasts across replays, until the scene reloads into the menu.
    static inline PerRun<bool> challengeMode = false;
    static inline PerRun<int> challengeNumber = -1;
    static inline PerRun<std::vector<int>> achievementScore;
    static inline PerRun<int> challengeScore = 0;
    static inline PerRun<bool> completed = false;

    /// An achievement reached its target exactly (its position), and the chosen challenge was completed.
    static inline Signal<int> AchievementReached;
    static inline Signal<int> ChallengeReached;
    /// The run's challenge count changed.
    static inline Signal<> ChallengeCounted;

    /// "<b>(type)</b> message", while the settings ask for logs.
    static void DisplayLog(const std::string& type, const std::string& message);

    static void AchievementIncrease(const std::string& name, int amount = 1);
    static void ChallengeIncrease(const std::string& name);
    static void ChallengeCompleted(int challenge);
    /// The saved progress of an achievement, and whether a challenge is done.
    static int Progress(const std::string& name);
    static bool IsCompleted(const Challenge& challenge);
    static const Challenge* ChosenChallenge();

    /// Reloads the scene: into the menu, which ends challenge mode, unless it reloads for a replay.
    static void RestartGame();
    static void ExitGame();
    /// Empties the app's temporary cache.
    static void DeleteCache();

    /// For a continued run, which keeps its challenge count.
    static void BeginRun(bool continued);

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace chirpo::Snackrun
