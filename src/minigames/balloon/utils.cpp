/*
 * Keeps the game's small stored state and the services around it: action times, rubies, music and
 * sound choices, a start-up fetch and the base for scene controllers. Prefs is the shared store,
 * so balances and switches last between runs. BaseController makes the companion node if there is
 * none, then starts the scene's music through it. The companion's DDOLCameraUI runs the fetch,
 * whose values land in Prefs too.
 */
#include "minigames/balloon/utils.h"

#include "ads/mobile_ads_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "platform/desktop.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "platform/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace chirpo::Floatwise {
namespace {

constexpr const char* kMusicEnabled = "music_enabled";
constexpr const char* kSoundEnabled = "sound_enabled";
// Saved balances live under this key, so changing the text would lose them.
constexpr const char* kRubies = "coins";
/// The address of the start-up fetch, under `[services]`.
constexpr const char* kStartUpAddress = "services.balloon_start_up";

} // namespace

// Action stamps and ads.

double CUtils::GetCurrentTime() { return Calendar::UnixSeconds(); }
double CUtils::GetCurrentTimeInMills() { return Calendar::UnixSeconds() * 1000; }

// Stored as text because the time is a double; IsActionAvailable reads the same text back.
void CUtils::SetActionTime(const std::string& action) {
    Prefs::SetString(action + "_time", fmt::format("{}", GetCurrentTime()));
}

// Tells whether at least time whole seconds have passed since the stamp. With a stamp of 1000 and
// a time of 60, 1059.9 gives 59 and is refused, while 1060 passes. A missing or unreadable stamp
// gives availableFirstTime; when that is false, the wait starts now.
bool CUtils::IsActionAvailable(const std::string& action, int time, bool availableFirstTime) {
    const std::string stamp = Prefs::GetString(action + "_time");
    double at = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), at);
    if (stamp.empty() || error != std::errc() || end != stamp.data() + stamp.size()) {
        if (!availableFirstTime) SetActionTime(action);
        return availableFirstTime;
    }
    return std::floor(GetCurrentTime() - at) >= time;
}

void CUtils::ShowInterstitialAd(const Object& owner) {
    if (!IsActionAvailable("show_ads", ConfigController::Config.adPeriod)) return;
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!ads || !ads->IsInterstitialReady()) return;
    // The stamp is set when the ad closes, not when it is asked for, so an ad that was not ready
    // does not use up the period. The handler removes itself, so later ads do not run it again.
    ads->InterstitialClosed.Add(&owner, [ads, &owner] {
        ads->InterstitialClosed.Remove(&owner);
        SetActionTime("show_ads");
    });
    ads->ShowInterstitial();
}

void CUtils::RateGame() {
    Prefs::SetInt("rate_game", 1);
    Desktop::OpenLink(Settings::Get("links.store"));
}

void Toast::ShowMessage(const std::string& message, float, const std::string& picture) {
    // The kit's toasts queue and show each for the same few seconds.
    Desktop::Toasted.Raise({.text = message, .picture = picture});
}

// Rubies.

// A spoilt negative balance reads as none, so that it never shows nor buys.
int CurrencyController::GetBalance() { return std::max(Prefs::GetInt(kRubies, kStartingRubies), 0); }

// Saves at once but raises no event; the credit and debit methods do that after calling it.
void CurrencyController::SetBalance(int balance) {
    Prefs::SetInt(kRubies, std::max(balance, 0));
    Prefs::Commit();
}

void CurrencyController::CreditBalance(int amount) {
    // Adds in 64 bits, so a large credit stops at the top instead of wrapping: 2147483640 plus 100
    // is stored as 2147483647.
    const long long balance = static_cast<long long>(GetBalance()) + amount;
    SetBalance(static_cast<int>(std::min<long long>(balance, std::numeric_limits<int>::max())));
    onBalanceChanged.Raise();
    onBallanceIncreased.Raise(amount);
}

bool CurrencyController::DebitBalance(int amount) {
    const int balance = GetBalance();
    // A negative amount would add rubies, so it is refused like a price above the balance. Zero
    // passes.
    if (amount < 0 || balance < amount) return false;
    SetBalance(balance - amount);
    onBalanceChanged.Raise();
    return true;
}

// Music and sound.

bool Music::IsEnabled() { return Prefs::GetInt(kMusicEnabled, 1) != 0; }

void Music::Play(Type type) {
    // Asking again for the current type while something plays changes nothing, so a running fade
    // is not restarted.
    if (type == currentType && audioSource && audioSource->IsPlaying()) return;
    currentType = type;
    StopRoutines();
    Run(FadeTo(type));
}

// Fades the old clip in steps of 0.2 every 0.1 seconds, so from full volume it takes about half a
// second. The new clip is set even when music is off, and just its start is held back.
Routine Music::FadeTo(Type type) {
    while (audioSource->IsPlaying() && audioSource->Volume >= 0.1f) {
        audioSource->Volume -= 0.2f;
        co_await Wait(0.1f);
    }
    audioSource->Stop();
    audioSource->Clip = musicClips[type];
    audioSource->Loop = true;
    audioSource->Volume = kVolume;
    if (IsEnabled() && audioSource->Clip) audioSource->Play();
}

void Music::Stop() {
    StopRoutines();
    if (audioSource) audioSource->Stop();
}

void Music::SetEnabled(bool enabled) {
    Prefs::SetInt(kMusicEnabled, enabled ? 1 : 0);
    if (!enabled) return Stop();
    const Type type = currentType;
    // Play would take an unchanged type as already running, so it is cleared first. Stop keeps
    // currentType, which is how switching back on finds the same tune.
    currentType = None;
    Play(type);
}

bool Sound::IsEnabled() { return Prefs::GetInt(kSoundEnabled, 1) != 0; }

// Writes back the value it has just read; the point is to put the stored choice onto the sources'
// Mute.
void Sound::OnStart() { SetEnabled(IsEnabled()); }

void Sound::PlayButton(Button button) {
    if (instance && instance->audioSource && instance->buttonClips[button])
        instance->audioSource->PlayOneShot(instance->buttonClips[button]);
}

void Sound::Play(Others other, float volume) {
    if (instance && instance->audioSource && instance->otherClips[other])
        instance->audioSource->PlayOneShot(instance->otherClips[other], volume);
}

void Sound::PlayNamed(const std::string& name, float volume, float pitch) {
    // These sounds do not go through the muted sources, so the stored choice is checked here.
    if (IsEnabled()) PlaySound(name, volume, pitch);
}

void Sound::PlayLooping(const SoundPtr& clip) {
    if (!loopAudioSource || !clip) return;
    loopAudioSource->Loop = true;
    loopAudioSource->Play(clip);
}

void Sound::StopLooping() {
    if (loopAudioSource) loopAudioSource->Stop();
}

void Sound::SetEnabled(bool enabled) {
    Prefs::SetInt(kSoundEnabled, enabled ? 1 : 0);
    for (SoundSource* source : {audioSource.Get(), loopAudioSource.Get()})
        if (source) source->Mute = !enabled;
}

// The companion object and the start-up fetch.

void GameMaster::OnCreate() {
    // The first companion stays; a later one destroys itself before it can replace the instance.
    if (instance && instance.Get() != this) return Self().DestroyNow();
    instance = this;
    Self().MakePersistent();
}

void DDOLCameraUI::OnStart() { Run(GTil::Fetch()); }

// Ends quietly with no address, a failed request or an empty body, so the values stored earlier
// stay in use.
Routine GTil::Fetch() {
    const std::string address = Settings::Get(kStartUpAddress);
    if (address.empty()) co_return;
    const Http::Request request{.address = address, .seconds = 10, .maxBytes = 64 * 1024};
    Http::Response response;
    co_await Http::Send(request, response);
    if (!response.Ok() || response.body.empty()) co_return;
    Store(response.body);
}

// Parsing reports bad text without throwing, and the object check then drops it. Strings are
// stored bare and other values as JSON text, so 5 becomes "5" and true becomes "true". A key
// absent from the reply keeps its old value.
void GTil::Store(const std::string& body) {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return;
    for (const char* key : kKeys) {
        const auto value = json.find(key);
        if (value == json.end()) continue;
        Prefs::SetString(key, value->is_string() ? value->get<std::string>() : value->dump());
    }
}

// Counts entries under a key made from the scene's name, such as numof_enter_scene_GameBalloon.
void BaseController::OnCreate() {
    if (!GameMaster::instance && gameMaster) gameMaster(Scenes::Root());
    const std::string key = "numof_enter_scene_" + sceneName;
    // A count that has reached the largest number stays there.
    const int entered = Prefs::GetInt(key);
    numofEnterScene = entered < std::numeric_limits<int>::max() ? entered + 1 : entered;
    Prefs::SetInt(key, numofEnterScene);
    Lifecycle::Paused.Add(this, [this] { OnApplicationPause(true); });
    Lifecycle::Resumed.Add(this, [this] { OnApplicationPause(false); });
}

void BaseController::OnStart() {
    Prefs::Commit();
    // A scene whose music is None leaves whatever is playing alone.
    if (music != Music::None && Music::instance) Music::instance->Play(music);
}

void BaseController::OnApplicationPause(bool paused) {
    Log::Info("On Application Pause");
    Prefs::Commit();
    // Coming back may show an ad after 0.2 seconds, still subject to the period check in
    // ShowInterstitialAd.
    if (!paused) After("ShowInterstitial", 0.2f, [this] { CUtils::ShowInterstitialAd(*this); });
}

} // namespace chirpo::Floatwise
