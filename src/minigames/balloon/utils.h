#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

#include <array>
#include <string>

/// The balloon rise's own services: the object that keeps its music and sound across the game's scene reloads, the
/// switches for both, spaced interstitials, action stamps, toasts, the ruby wallet and the start-up fetch. Everything
/// here runs on the main thread; a missing ad manager, clip or source makes a call do nothing.
namespace chirpo::Floatwise {

namespace Utils {
constexpr int CLASSIC_MODE = 0, CHALLENGE_MODE = 1;
}

/// What the game's scene data says of its ads.
struct GameConfig {
    /// Seconds between interstitials.
    int adPeriod = 60;
    int rewardedVideoPeriod = 60;
    int rewardedVideoAmount = 1;
};

namespace ConfigController {
inline const GameConfig Config{};
}

namespace CUtils {

/// Seconds since 1970 on the device's local clock.
double GetCurrentTime();
double GetCurrentTimeInMills();
/// Writes now under action + "_time", as round-trip decimal text.
void SetActionTime(const std::string& action);
/// With a stamp, whether `time` whole seconds have passed since it; without one, `availableFirstTime`, and when that is
/// false the stamp is written.
bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime = true);
/// At most one interstitial in `adPeriod` seconds, the revive video counting as one.
void ShowInterstitialAd(const Object& owner);
/// Opens this app's own store page and remembers that the child chose to rate.
void RateGame();

} // namespace CUtils

/// Messages shown one after the other, each for its seconds, with a picture that says the same.
namespace Toast {
void ShowMessage(const std::string& message, float seconds, const std::string& picture);
}

/// The game's own wallet of rubies, under the key that the pipe ring shares.
namespace CurrencyController {

inline Signal<> onBalanceChanged;
inline Signal<int> onBallanceIncreased;

constexpr int kStartingRubies = 10;
int GetBalance();
void SetBalance(int balance);
void CreditBalance(int amount);
/// False, changing nothing, when the balance is short.
bool DebitBalance(int amount);

} // namespace CurrencyController

/// The game's music, which fades from one tune to the next.
class Music : public Component {
public:
    enum Type { None = 0, MainMusic = 1 };
    static inline Ref<Music> instance;

    Ref<SoundSource> audioSource;
    std::array<SoundPtr, 2> musicClips;
    Type currentType = None;

    static constexpr float kVolume = 0.6f;

    void Play(Type type);
    void Stop();
    void SetEnabled(bool enabled);
    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }

private:
    void OnCreate() override { instance = this; }
    Routine FadeTo(Type type);
};

/// One-shots of the buttons and of the game's moments, and a looping source.
class Sound : public Component {
public:
    enum Button { Default = 0 };
    enum Others { Failed = 0, Complete = 1, Break = 2, Die = 3 };
    static inline Ref<Sound> instance;

    Ref<SoundSource> audioSource, loopAudioSource;
    std::array<SoundPtr, 1> buttonClips;
    std::array<SoundPtr, 4> otherClips;

    static void PlayButton(Button button = Default);
    static void Play(Others other, float volume = 1);
    /// A baked sound of the game's, which the sound switch silences too.
    static void PlayNamed(const std::string& name, float volume = 1, float pitch = 1);
    void PlayLooping(const SoundPtr& clip);
    void StopLooping();
    void SetEnabled(bool enabled);
    static bool IsEnabled();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

/// The companion object that outlives the game's own reloads. The first keeps itself; a later one goes at once. The
/// game destroys it when the child leaves for the hub.
class GameMaster : public Component {
public:
    static inline Ref<GameMaster> instance;

private:
    void OnCreate() override;
};

/// Starts the start-up fetch once the companion object is up.
class DDOLCameraUI : public Component {
private:
    void OnStart() override;
};

/// Asks the address in the settings for a small JSON file and keeps six of its values as text. Without an address
/// nothing is asked; any failure stores nothing and says nothing.
namespace GTil {
/// The keys kept, in the order they are stored.
inline constexpr std::array<const char*, 6> kKeys{"ba", "ia", "ra", "bi", "ii", "ri"};
Routine Fetch();
/// Stores the keys that a body holds; a body that is not a JSON object stores nothing.
void Store(const std::string& body);
} // namespace GTil

/// The base of the run controller: it makes the companion object, counts the scene's entries and starts its music.
class BaseController : public Component {
public:
    std::function<Node&(Node& parent)> gameMaster;
    std::string sceneName;
    Music::Type music = Music::MainMusic;
    int numofEnterScene = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Minimised or restored.
    virtual void OnApplicationPause(bool paused);
};

} // namespace chirpo::Floatwise
