#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/per_run.h"
#include "engine/physics/contact.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/ad_networks.h"

/// Around the rope-cutting levels: the ball-look progress bar, the game's own coins that fly in after a watched video,
/// the pacing of its ads, and its sound switch. The coins never reach the coin wallet.
namespace chirpo::Rope {

class GameController;
class ShopManager;

/// The level-complete panel.
class LevelComplete : public Component {
public:
    Ref<ShopManager> shopManager;
    Ref<SoundSource> starSound;
    Ref<Node> nextButton;

    void PlayStarSound();
    void FillBall();
    void HideNextButton();
    void ShowNextButton();
};

/// Fills a little with every finished level and, when full, puts the next ball look on.
class ShopManager : public Component {
public:
    static constexpr float kStep = 0.05f;

    Ref<LevelComplete> levelComplete;
    Ref<Image> ballFill, ballTexture;
    Ref<Label> fillPercentText;
    /// The ball's look: the picture that every new ball wears.
    std::string ballMaterial;
    std::string initialTexture;
    std::vector<std::string> ballTextures;
    /// What the bar shows for each look.
    std::vector<std::string> ballPictures;
    int currentBallLevel = 0;
    /// For the look: the bar's parent, and a burst when a look is unlocked.
    Ref<Node> barParent;
    Signal<> ballUnlockedParticles;
    /// The ball's look changed.
    Signal<const std::string&> Worn;

    bool AllUnlocked() const { return currentBallLevel >= std::ssize(ballTextures); }
    float Fill() const { return fill; }
    /// Starts the fill routine when a look is still locked; otherwise the next button shows at once.
    void FillBall();

private:
    void OnStart() override;
    void Configure();
    void SetFill(float amount);
    void Wear(const std::string& look);
    void ShowNextLook();
    Routine FillRoutine();

    float fill = 0;
};

/// The coins of a watched video: they leap out, fly to the coins label, and count one each as they arrive.
class ParticleControlScript : public Component {
public:
    Ref<GameController> gameController;
    /// Up to ten pictures of coins on the screen, hidden while at rest.
    std::vector<Ref<Image>> coins;
    float particleSpeed = 3000, speedIncrement = 0, speed = 0;
    Ref<SoundSource> releaseCoinsSound, coinSound;
    bool fountainSoundPlayed = false;
    float timer = 0;
    /// How far the coins' shared clock runs before they reach the target: it runs once a frame for each coin.
    float pTime = 6;
    float t = 0;
    bool isLvlComplete = false, moreCoins = false;
    /// Where the coins start, in logical pixels.
    Vec2 origin;

    bool Flying() const { return flying; }
    void PlayControlledParticles(Vec2 from, Ref<Node> target, bool lvlComplete, bool isMoreCoins);

private:
    Routine PlayParticles(Ref<Node> target);

    bool flying = false;
};

/// A coin's trigger starts a coin flight from where it is.
class ControlledParticles : public Component {
public:
    Ref<ParticleControlScript> particles;
    Ref<Node> targetForParticles;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Shows a video or interstitial every few games, and offers a rewarded video for coins.
class VideoAdsManager : public Component, public VideoAdsShowListener {
public:
    Ref<GameController> gameController;
    int gamesBeforeVideo = 3;
    /// Live until the app closes.
    static inline PerRun<bool> showVideo{false};
    static inline PerRun<int> adCounter{0};
    Ref<Button> watchRewardedVideoButton;

    static void ShowVideoStatic() { showVideo = true; }
    void ShowVideo();
    void ShowRewardedVideo();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void Reward(const std::string& placementId);
};

/// Mutes and unmutes the game's sounds; the state is not kept.
class SoundsButton : public Component {
public:
    std::string soundOnSprite, soundOffSprite;
    std::vector<Ref<SoundSource>> sounds;
    Ref<Button> soundsButton;
    Ref<Image> icon;
    bool soundState = true;

    void SwitchSoundState();

private:
    void OnStart() override;
};

} // namespace chirpo::Rope
