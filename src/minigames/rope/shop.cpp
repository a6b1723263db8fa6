/*
 * Runs what surrounds the rope levels: ball looks, flying coins, ads and the sound switch. After a
 * win the panel asks ShopManager to fill its bar; a routine animates one step, unlocks a look when
 * the bar is full, stores the progress and only then lets the panel show its next button.
 * Separately, VideoAdsManager paces the ads and listens to the rewarded video, whose outcome
 * reaches the game controller through Reward. Both routines run over many frames and are stopped
 * before being started again, so that two never drive the same pictures.
 */
#include "minigames/rope/shop.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "minigames/rope/game_controller.h"
#include "platform/prefs.h"

namespace chirpo::Rope {
namespace {

// Players' saved progress hangs on these names. The fill is stored as a fraction from 0 to 1, the
// ball level as the number of looks unlocked.
constexpr const char* kFillKey = "LASTFILL";
constexpr const char* kBallLevelKey = "CURRENTBALLLEVEL";
constexpr const char* kCoinsKey = "COINS";
constexpr int kMostCoins = 10;
/// Logical pixels: a coin this near its target has arrived.
constexpr float kArrived = 4;

MobileAdsManager* Ads() { return MobileAdsManager::Instance; }

} // namespace

// The level-complete panel.

void LevelComplete::PlayStarSound() {
    if (starSound) starSound->Play();
}

// Without a shop there is no bar to wait for, so the next button appears at once and the player
// can go on.
void LevelComplete::FillBall() {
    if (shopManager) shopManager->FillBall();
    else ShowNextButton();
}

void LevelComplete::HideNextButton() {
    if (nextButton) nextButton->SetActive(false);
}

void LevelComplete::ShowNextButton() {
    if (nextButton) nextButton->SetActive(true);
}

// Ball looks.

void ShopManager::OnStart() {
    SetFill(Prefs::GetFloat(kFillKey, 0));
    // Keeps the saved level usable as an index: with four looks, a stored 7 becomes 4, which
    // counts as all unlocked. `ballTextures` must therefore be filled before the shop starts.
    currentBallLevel = std::clamp(Prefs::GetInt(kBallLevelKey, 0), 0, static_cast<int>(ballTextures.size()));
    Configure();
}

// Level 0 wears the initial look; level n wears entry n - 1, so level 2 wears `ballTextures[1]`.
void ShopManager::Configure() {
    if (AllUnlocked()) {
        if (barParent) barParent->SetActive(false);
    } else {
        ShowNextLook();
    }
    // A look once unlocked stays on, after a restart too.
    Wear(currentBallLevel == 0 ? initialTexture : ballTextures[static_cast<size_t>(currentBallLevel - 1)]);
}

// The look is stored before the signal goes out, since balls spawned later take it from
// `ballMaterial`.
void ShopManager::Wear(const std::string& look) {
    ballMaterial = look;
    Worn.Raise(look);
}

// Looks 0 to level - 1 are unlocked, so the level itself is the index of the next one. Past the
// last look the picture is left as it is.
void ShopManager::ShowNextLook() {
    const size_t next = static_cast<size_t>(currentBallLevel);
    if (ballTexture && next < ballPictures.size()) ballTexture->Show(ballPictures[next]);
}

// The fill changes only through here, so the bar, the percentage and the value agree. A stored
// value that is not a finite number counts as 0.
void ShopManager::SetFill(float amount) {
    fill = Clamp01(std::isfinite(amount) ? amount : 0);
    if (ballFill) ballFill->SetFill(fill);
    if (fillPercentText) fillPercentText->Text = fmt::format("{:.0f}%", fill * 100);
}

void ShopManager::FillBall() {
    if (AllUnlocked()) {
        // Nothing is left to fill, so the panel leads on at once.
        if (levelComplete) levelComplete->ShowNextButton();
        return;
    }
    StopRoutines();
    Run(FillRoutine());
}

Routine ShopManager::FillRoutine() {
    // Kept apart because SetFill changes `fill` on each pass. From 0.35 the target is step 8, or
    // 0.4; from 0.95 it is step 20, or 1, so a look takes twenty wins.
    const float start = fill;
    // Twenty steps of 0.05 do not add up to 1 in floating point, so each target is a whole step.
    const float target = Clamp01(std::round((start + kStep) / kStep) * kStep);
    float t = 0;
    // Takes about a second. Once t reaches 1 the target itself is set, not the interpolated value,
    // which could differ in its last digit and keep this exact comparison from ending the loop.
    while (fill != target) {
        SetFill(t >= 1 ? target : start + (target - start) * Clamp01(t));
        if (fill >= 1) break;
        t += Time::Delta();
        co_await NextFrame();
    }
    if (fill >= 1) {
        // The index is read before the level goes up. FillBall has checked that a look is left, so
        // it is in range; after the increment it could point past the last look.
        Wear(ballTextures[static_cast<size_t>(currentBallLevel)]);
        ballUnlockedParticles.Raise();
        SetFill(0);
        currentBallLevel += 1;
        Prefs::SetInt(kBallLevelKey, currentBallLevel);
        // Needs the raised level to show the look that comes next.
        ShowNextLook();
    }
    // Stored after the unlock, so that coming back starts the next look from nothing.
    Prefs::SetFloat(kFillKey, fill);
    // Comes after both values are stored, so the player cannot use the button to go on before the
    // progress is kept.
    if (levelComplete) levelComplete->ShowNextButton();
    if (AllUnlocked() && barParent) barParent->SetActive(false);
}

// Coins that fly.

void ParticleControlScript::PlayControlledParticles(Vec2 from, Ref<Node> target, bool lvlComplete, bool isMoreCoins) {
    isLvlComplete = lvlComplete;
    moreCoins = isMoreCoins;
    // Scales the throw with the screen: a width of 720 turns 3000 into 2000.
    speed = particleSpeed * Screen::Size().x / 1080;
    origin = from;
    StopRoutines();
    Run(PlayParticles(target));
}

Routine ParticleControlScript::PlayParticles(Ref<Node> target) {
    flying = true;
    fountainSoundPlayed = false;
    const size_t count = std::min(coins.size(), static_cast<size_t>(kMostCoins));
    // Each coin's motion lives in the routine itself and lasts from frame to frame; entry i
    // belongs to `coins[i]`.
    std::vector<Vec2> at(count, origin), velocity(count);
    std::vector<bool> arrived(count, false);
    if (releaseCoinsSound) releaseCoinsSound->Play();
    for (size_t i = 0; i < count; ++i) {
        // At a speed of 2000 a coin starts upwards at 1000 to 2000 and loses 2400 a second, so it
        // turns after 0.42 to 0.83 seconds and all are falling when the fountain ends.
        velocity[i] = {CosmeticRandom.Range(-0.4f, 0.4f) * speed, CosmeticRandom.Range(0.5f, 1.f) * speed};
        coins[i]->Self().SetActive(true);
        // An earlier flight left the coins that arrived fully transparent.
        coins[i]->Tint = kWhite;
        coins[i]->Self().SetPosition(Vec3(origin, 0));
    }
    // The fountain: a second of coins leaping up and falling back.
    for (float leapt = 0; leapt < 1; leapt += Time::Delta()) {
        for (size_t i = 0; i < count; ++i) {
            velocity[i].y -= speed * 1.2f * Time::Delta();
            at[i] += velocity[i] * Time::Delta() * 0.5f;
            coins[i]->Self().SetPosition(Vec3(at[i], 0));
        }
        co_await NextFrame();
    }
    t = 0;
    timer = 0;
    bool emitting = true;
    while (emitting) {
        // Read again each frame, so the coins follow a target that moves. Without a target they
        // return to where they started.
        const Vec2 goal = target ? Vec2(target->Position()) : origin;
        for (size_t i = 0; i < count; ++i) {
            // With ten coins `t` gains ten frames' time per frame, so the blend reaches 1 after
            // about 0.6 seconds at the latest, within the second that this phase lasts.
            t += Time::Delta();
            at[i] = Lerp(at[i], goal, Clamp01(t / pTime));
            coins[i]->Self().SetPosition(Vec3(at[i], 0));
            // An arrived coin keeps moving unseen but is counted only once.
            if (Distance(at[i], goal) > kArrived || arrived[i]) continue;
            arrived[i] = true;
            coins[i]->Tint = kWhite.WithAlpha(0);
            GameController::COINS = PlayerPrefsKey::AddWalletCoins(kCoinsKey, 1);
            if (gameController) gameController->UpdateCoins();
            // The exchange lets the sound play for the first coin that lands and not for the
            // others.
            if (!std::exchange(fountainSoundPlayed, true) && coinSound) coinSound->Play();
        }
        // Runs at half speed, so the limit of 0.5 is passed after about one second.
        timer += Time::Delta() * 0.5f;
        if (timer > 0.5f) emitting = false;
        else co_await NextFrame();
    }
    for (size_t i = 0; i < count; ++i) coins[i]->Self().SetActive(false);
    if (gameController) gameController->UpdateCoins();
    timer = 0;
    flying = false;
}

void ControlledParticles::OnTriggerEnter(Collider& other) {
    if (other.Self().Tag != "Coin" || !particles) return;
    // The coin lies in the world but the flight runs on the screen, so its position goes through
    // the first camera on screen; with no camera, x and y are used as they are.
    const Camera* camera = Camera::OnScreen().empty() ? nullptr : Camera::OnScreen().front();
    const Vec3 at = other.Self().Position();
    particles->PlayControlledParticles(camera ? Vec2(camera->ToScreen(at)) : Vec2(at), targetForParticles, false,
                                       false);
}

// Ads.

void VideoAdsManager::OnStart() {
    if (MobileAdsManager* ads = Ads()) ads->ShowBannerAds(Anchor::LowerCenter);
    if (watchRewardedVideoButton) watchRewardedVideoButton->Clicked.Add(this, &VideoAdsManager::ShowRewardedVideo);
}

// A request raises the static flag, and the next frame counts it and lowers it, so requests within
// one frame count as one. With `gamesBeforeVideo` at 3, the third request shows an ad and the
// count starts again.
void VideoAdsManager::OnFrame() {
    if (showVideo) {
        adCounter += 1;
        if (adCounter >= gamesBeforeVideo) {
            ShowVideo();
            adCounter = 0;
        }
        showVideo = false;
    }
    // Checked each frame, because an ad can become ready or be used up at any moment.
    if (watchRewardedVideoButton) watchRewardedVideoButton->Usable = Ads() && Ads()->IsRewardedVideoReady();
}

void VideoAdsManager::ShowVideo() {
    Log::Info("Showing Video");
    MobileAdsManager* ads = Ads();
    if (!ads) return;
    // A video is preferred, with an interstitial in its place when only that is ready.
    if (ads->IsVideoReady()) ads->ShowVideoNonRewardedAd();
    else if (ads->IsInterstitialReady()) ads->ShowInterstitial();
}

void VideoAdsManager::ShowRewardedVideo() {
    MobileAdsManager* ads = Ads();
    // Passing itself as the listener is what brings the results to the callbacks below.
    if (ads && ads->IsRewardedVideoReady()) VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
}

void VideoAdsManager::OnVideoAdsShowStart(const std::string& placementId) { Log::Info("video start {}", placementId); }

void VideoAdsManager::OnVideoAdsShowClick(const std::string& placementId) { Log::Info("video click {}", placementId); }

void VideoAdsManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                            const std::string& message) {
    Log::Info("video failed {}: {} {}", placementId, error, message);
    Reward(placementId);
}

void VideoAdsManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    Log::Info("video {} {}", placementId,
              state == VideoCompletion::Completed ? "completed"
              : state == VideoCompletion::Skipped ? "skipped"
                                                  : "undetermined");
    Reward(placementId);
}

void VideoAdsManager::Reward(const std::string& placementId) {
    if (MobileAdsManager* ads = Ads()) ads->ReloadVideoAds(placementId);
    if (gameController) gameController->PlayStarParticles();
}

// Sound.

void SoundsButton::OnStart() {
    if (soundsButton) soundsButton->Clicked.Add(this, &SoundsButton::SwitchSoundState);
}

// Both choices read the old state, so the flip has to come last: from on, the icon turns to off
// and the volumes go to 0. Only volumes change; no source is stopped.
void SoundsButton::SwitchSoundState() {
    if (icon) icon->Show(soundState ? soundOffSprite : soundOnSprite);
    for (const Ref<SoundSource>& source : sounds)
        if (source) source->Volume = soundState ? 0 : 1;
    soundState = !soundState;
}

} // namespace chirpo::Rope
