/*
 * Serves calls made from anywhere in Snack Run: rewarded videos, sounds, music, and the counts of
 * achievements and challenges. The settings have to be loaded first, since these paths read
 * `Initialization::data`, whose `active` switches turn features off. A video goes from
 * ShowRewardedAd through the ad callbacks to `adIsFinished`, which WhenFinished polls. Tune
 * changes meet in ChangeMusic, which keeps a single fade running. A run's counts live in static
 * fields, while progress that has to last is saved in Prefs under the entry's name.
 */
#include "minigames/snack_run/services.h"

#include "ads/mobile_ads_manager.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "minigames/common/game_ads.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/screens.h"
#include "platform/files.h"
#include "platform/prefs.h"

#include <fmt/core.h>

namespace chirpo::Snackrun {

void Initialization::Load() {
    data = Data::Load();
    // The app's ads come from inside it, so they are always within reach; the board needs its address and switch.
    isConnected = true;
}

// Rewarded video.

bool VideoAds::CanShow() {
    const MobileAdsManager* ads = MobileAdsManager::Instance.Get();
    return Initialization::data->active.videoAds && ads && ads->IsRewardedVideoReady() && instance;
}

void VideoAds::ShowRewardedAd() {
    if (!CanShow()) return Tools::DisplayLog("Video Ads", "No rewarded video is ready.");
    // Cleared before the show, so that an earlier video's completion cannot pay for this one.
    adIsFinished = false;
    VideoNetwork::Show(MobileAdsManager::Instance->RewardedVideoPlacement, *instance);
}

Routine VideoAds::WhenFinished(Callback grant) {
    while (!adIsFinished) co_await Wait(1);
    adIsFinished = false;
    grant();
}

void VideoAds::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error, const std::string&) {
    Tools::DisplayLog("Video Ads", "The video could not show: " + error);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
}

// A new video is requested whatever the outcome, but only a completed one raises the flag that
// WhenFinished waits for.
void VideoAds::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    adIsFinished = state == VideoCompletion::Completed;
}

// Sounds.

void GameSounds::OnCreate() {
    source = Self().Get<SoundSource>() ? Self().Get<SoundSource>() : &Self().Add<SoundSource>();
}

void GameSounds::ButtonClicked() { Play(Initialization::data->sounds.buttonClick); }

void GameSounds::Play(const std::string& clip) {
    if (Initialization::data->active.sounds && source && !clip.empty()) source->PlayOneShot(LoadSound(clip));
}

void GameSounds::ChangeVolume(float volume) {
    if (!Initialization::data->active.sounds)
        return Log::Error("<b>(Sounds)</b> Error: Can't change sounds volume because sounds are disabled in settings.");
    if (source) source->Volume = volume;
}

// Music.

void GameMusic::OnCreate() {
    instance = this;
    source = Self().Get<SoundSource>() ? Self().Get<SoundSource>() : &Self().Add<SoundSource>();
    source->Loop = true;
    // Silence at the start makes Fade skip its fade-out, so the first tune rises from zero
    // straight away.
    source->Volume = 0;
}

void GameMusic::OnStart() {
    if (StartMenu::restarted) StartGameMusic();
    else StartMenuMusic();
}

void GameMusic::StartMenuMusic() {
    if (instance) instance->ChangeMusic(Initialization::data->music.menuMusic, true);
}

void GameMusic::StartPauseMusic() {
    if (instance) instance->ChangeMusic(Initialization::data->music.pauseMusic, true);
}

void GameMusic::StartGameMusic() {
    if (!instance || !Initialization::data->active.music) return;
    const Music& music = Initialization::data->music;
    if (music.gameMusic.empty()) return;
    GameMusic& self = *instance;
    self.CancelTimer("NextSong");
    // The list plays in order and then from its start again.
    self.n %= static_cast<int>(music.gameMusic.size());
    const std::string& song = music.shuffleSongs ? Random.Pick(music.gameMusic) : music.gameMusic[self.n];
    self.ChangeMusic(song, true);
    if (music.loopSong) return;
    self.source->Loop = false;
    // With three songs `n` goes 0, 1, 2, 0. It also moves on in shuffle mode, where the pick
    // ignores it.
    self.n = (self.n + 1) % static_cast<int>(music.gameMusic.size());
    const SoundPtr clip = LoadSound(song);
    // The clip's length sets the time of the next song. The floor of one second keeps a missing or
    // very short clip from calling NextSong again at once.
    self.After("NextSong", std::max(clip ? clip->Seconds() : 0.f, 1.f), &GameMusic::NextSong);
}

void GameMusic::NextSong() { StartGameMusic(); }

void GameMusic::StopMusic() {
    if (instance) instance->ChangeMusic({}, false);
}

void GameMusic::ChangeVolume(float volume) {
    if (!Initialization::data->active.music)
        return Log::Error("<b>(Music)</b> Error: Can't change music volume because music is disabled in settings.");
    if (instance) instance->source->Volume = volume;
}

void GameMusic::ChangeMusic(const std::string& clip, bool change) {
    if (!Initialization::data->active.music) return;
    if (change) CancelTimer("NextSong");
    // The running fade is stopped first, or two routines would pull the same volume in different
    // directions. The new one carries on from the volume reached.
    StopRoutine(fading);
    const float maxVolume = Prefs::GetFloat("MusicVolume", 1);
    // The step is a share of the full volume, so a fade takes about as long at a low setting as at
    // a high one: with speed 0.2, a MusicVolume of 0.5 gives steps of 0.1, about five steps or
    // half a second each way.
    fading = Run(Fade(speed * maxVolume, maxVolume, clip, change));
}

// The clip's name is taken by value because the routine outlives the call, and with it a temporary
// string such as the one StopMusic passes.
Routine GameMusic::Fade(float step, float maxVolume, std::string clip, bool change) {
    // A saved volume of 0 makes the step 0, and the fade-out below would then never end.
    if (step <= 0) step = 0.2f;
    while (source->Volume > 0) {
        source->Volume = std::max(source->Volume - step, 0.f);
        co_await Wait(0.1f);
    }
    if (!change) co_return;
    source->Loop = true;
    source->Play(LoadSound(clip));
    while (source->Volume < maxVolume) {
        source->Volume = std::min(source->Volume + step, maxVolume);
        co_await Wait(0.1f);
    }
}

// Tools.

void Tools::OnCreate() {
    tools = this;
    Lifecycle::Quitting.Add(this, &Tools::DeleteCache);
}

void Tools::OnStart() {
    BeginRun(Game::continueGame);
    GameAds::HideBanners(); // the road has no banner, and one left up by an earlier scene would cover its buttons
}

// Achievement counts start from zero even in a continued run; only the challenge count can
// survive.
void Tools::BeginRun(bool continued) {
    achievementScore = std::vector<int>(Initialization::data->achievements.size(), 0);
    if (!continued) challengeScore = 0;
    completed = false;
}

void Tools::DisplayLog(const std::string& type, const std::string& message) {
    if (Initialization::data->settings.showLogs) Log::Info("<b>({})</b> {}", type, message);
}

int Tools::Progress(const std::string& name) { return Prefs::GetInt(name); }

bool Tools::IsCompleted(const Challenge& challenge) { return Prefs::GetInt(challenge.name) == 1; }

const Challenge* Tools::ChosenChallenge() {
    const auto& list = Initialization::data->challenges;
    return challengeNumber >= 0 && challengeNumber < static_cast<int>(list.size()) ? &list[challengeNumber] : nullptr;
}

// Counts only for the first entry of that name still short of its target, so entries sharing a
// name act as successive targets over one saved number. With `saveScore` each amount is added to
// the stored progress. Otherwise the count belongs to the run and the best one is stored: with 7
// saved, a count of 5 leaves 7 and a count of 8 stores 8.
void Tools::AchievementIncrease(const std::string& name, int amount) {
    const Data& data = Initialization::data;
    if (!data.active.achievements) return;
    std::vector<int>& counts = achievementScore;
    counts.resize(data.achievements.size());
    for (size_t i = 0; i < data.achievements.size(); ++i) {
        const Achievement& entry = data.achievements[i];
        int progress = Progress(entry.name);
        if (entry.name != name || progress >= entry.scoreToReach) continue;
        if (entry.saveScore) {
            // Added in 64 bits and capped, as the sum of two ints could overflow.
            progress = static_cast<int>(std::min<int64_t>(int64_t(progress) + amount, INT32_MAX));
        } else {
            counts[i] = static_cast<int>(std::min<int64_t>(int64_t(counts[i]) + amount, INT32_MAX));
            progress = std::max(progress, counts[i]);
        }
        Prefs::SetInt(entry.name, progress);
        if (progress == entry.scoreToReach) {
            AchievementReached.Raise(static_cast<int>(i));
            DisplayLog("Achievements", fmt::format("Achievement: \"{}\" completed", entry.name));
        }
        return;
    }
}

void Tools::ChallengeIncrease(const std::string& name) {
    const Challenge* chosen = ChosenChallenge();
    if (!challengeMode || !chosen || chosen->name != name) return;
    challengeScore += 1;
    ChallengeCounted.Raise();
    // Equality completes the challenge once, though later calls go on counting.
    if (challengeScore == chosen->score) ChallengeCompleted(challengeNumber);
}

void Tools::ChallengeCompleted(int challenge) {
    const Challenge& entry = Initialization::data->challenges.at(challenge);
    Prefs::SetInt(entry.name, 1);
    completed = true;
    GameSounds::Play(Initialization::data->sounds.completed);
    ChallengeReached.Raise(challenge);
    DisplayLog("Challenges", fmt::format("Challenge \"{}\" Completed", entry.name));
}

// For a replay to keep its challenge, `restarted` must be set before this call.
void Tools::RestartGame() {
    if (!StartMenu::restarted) challengeMode = false;
    Scenes::Load(Scenes::ActiveName());
}

void Tools::ExitGame() {
    if (round) round->Leave();
    else Scenes::Load(kSmallGamesScene);
}

void Tools::DeleteCache() { Files::EmptyCache(); }

} // namespace chirpo::Snackrun
