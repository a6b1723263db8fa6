#pragma once

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "minigames/pursuit_road/game_manager.h"
#include "platform/ad_networks.h"

/// The chase's screen side: the start screen, the hearts and score, the revive offer, the game-over screen with its
/// ad pacing, the gift box, the car carousel, the settings and the sounds.
namespace chirpo::PursuitRoad {

struct Sound {
    SoundPtr clip;
    int simultaneousPlayCount = 0;
};

/// The chase's music and effects, with their switches under "MusicPreference" and "SoundPreference".
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;
    static inline Signal<bool> MusicStatusChanged, SoundStatusChanged;
    enum class MusicState { Playing, Paused, Stopped };

    int maxSimultaneousSounds = 7;
    Sound background, button, coin, score, gameOver, tick, rewarded, unlock, flyAway, explode;
    Ref<SoundSource> music, effects, special;
    MusicState musicState = MusicState::Stopped;

    void PlayMusic(Sound& sound, bool loop = true);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void PlaySound(Sound& sound, bool isSpecialSound = false, bool autoScaleVolume = true, float maxVolumeScale = 1);
    void SetMusicOn(bool on);
    void SetSoundOn(bool on);
    void ToggleMusic() { SetMusicOn(IsMusicOff()); }
    void ToggleSound() { SetSoundOn(IsSoundOff()); }
    bool IsMusicOff() const;
    bool IsSoundOff() const;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine PlayOnce(Sound* sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale);
};

/// Plays a sound of the chase's if its sound manager is there.
void Play(Sound SoundManager::*sound, float volume = 1);

/// The gift box that shakes, bursts and counts up a reward into the wallet.
class RewardUIController : public Component {
public:
    Ref<Node> animatedGiftBox, congratsText, sunburst, reward;
    /// Shown once the reward has played.
    Ref<Node> closeButton;
    Ref<Label> rewardText;
    bool isRewarding = false;
    Signal<> Closed;

    void Reward(int value);
    void Close();

private:
    Routine Play(int value);
};

/// The showroom of cars: a row of turning models seen by a camera of its own, swiped left and right.
class CharacterScroller : public Component {
public:
    static inline Signal<int> ChangeCharacter;
    /// A row that slides sideways, seen flat, or a ring that turns, seen in depth.
    enum class Style { Line, Circle };

    Ref<Camera> characterScrollerCamera;
    Style scrollerStyle = Style::Line;
    float characterScrollerRadius = 100;
    float minScale = 1, maxScale = 1.5f, characterSpace = 3, moveForwardAmount = 2;
    float swipeThresholdX = 5, rotateSpeed = 30, snapTime = 0.3f, resetRotateSpeed = 180;
    float scrollSpeedFactor = 0.25f;
    Vec3 centerPoint;
    Vec3 originalScale{1}, originalRotation{0, 180, 0};
    Ref<Label> totalCoins, priceText, selectionIndex;
    Ref<Node> priceImg, selectButon, unlockButton, lockButton;
    std::vector<Ref<Node>> listCharacter;
    Ref<Node> currentCharacter, lastCurrentCharacter;
    int currentCharacterIndex = 0;
    /// The ring's turn from one car to the next, and how far it stands turned, in radians.
    float characterAngleSpace = 0, currentAngle = 0;

    void SelectCharacter();
    void UnlockCharacter();
    /// One step of the row, as a swipe ends there: for buttons beside the row.
    void Step(int direction);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Rescale(Node& preview) const;
    /// Puts a preview where the ring's turn has it.
    void Place(Node& preview, int index) const;
    void Turn(float by);
    void ReleaseDrag();
    Routine Snap(float offset);
    Routine SnapRing(int target);
    void StartTurning();
    void StopTurning();
    void RefreshButtons();

    Vec2 startPos, endPos;
    float startTime = 0, endTime = 0;
    bool isCurrentCharacterRotating = false, hasMoved = false, pressed = false, snapping = false;
};

/// The banner, and the game-over ad: an interstitial every third game over of the app's run, or the next with one
/// ready; the game-over screen comes 2 seconds after the car is lost either way.
class AdDisplayer : public Component {
public:
    static inline PerRun<int> gameCount;

    bool showInterstitialAd = true;
    int gamesPerInterstitial = 3;
    float showInterstitialDelay = 2;
    int rewardedCoins = 50;
    Signal<> ShowGameOver;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameState(GameState state, GameState old);
};

/// The chase's screens, bound to its buttons.
class UIManager : public Component, public VideoAdsShowListener {
public:
    Ref<Round> round;
    Ref<Node> mainCanvas, characterSelectionUI, header, score, newBestScore, playBtn, dailyRewardBtn, rewardUI,
        settingsUI, revivalUI, watchRewardedAdBtn, heartsBar;
    Ref<Label> scoreText, bestScoreText, coinText, menuCoinText, dailyRewardBtnText, resultScore, resultBest,
        resultCoins;
    Ref<Node> soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn;
    /// The world's camera, and the showroom that takes its place while the cars are chosen.
    Ref<Node> mainCamera, showroom;
    /// The start screen's own view of the car and the chasers lined up behind it, which the round's start puts away.
    Ref<Node> startCamera, startSet;
    std::vector<Ref<Node>> hearts;
    Ref<RewardUIController> rewardPanel;
    Ref<class ShareUIController> shareUIController;
    Ref<Node> shareUI, shareBtn;
    Ref<AdDisplayer> adDisplayer;
    int currentHeartIndex = 0;
    bool VideoAdsReward = false, VideoAdsReward2 = false, coinVideoOffered = false;

    void StartGame();
    void EndGame();
    void RestartGame();
    void ShowRevivalUI();
    void HideRevivalUI();
    void ShowSettingsUI();
    void HideSettingsUI();
    void ShowCharacterSelectionScene();
    void CloseCharacterSelectionScene();
    void ShowShareUI();
    void HideShareUI();
    void ShowRewardUI(int reward);
    void HideRewardUI();
    void GrabDailyReward();
    void WatchRewardedAdToEarnCoin();
    void WatchRewardedAdToRecover();
    void ToggleSound();
    void ToggleMusic();
    /// The app's page in the store.
    void RateApp();
    /// Credits the coins still on the road, then destroys what the chase kept; the round goes on to the hub.
    void SmallGames();
    /// The video network's answers.
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnGameState(GameState state, GameState old);
    void OnDamage(int amount);
    void ShowGameOverUI();
    void ShowWatchForCoinsBtn();
    bool Offered() const;
};

} // namespace chirpo::PursuitRoad
