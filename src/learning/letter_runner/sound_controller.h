#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/per_run.h"

namespace chirpo::Runner {

/// The letter runner's sounds by name, and its music, both following the runner's own sound and music settings.
class SoundController : public Component {
public:
    static inline Ref<SoundController> Static;
    std::vector<Ref<SoundSource>> audioSources;
    std::vector<SoundPtr> Clips;
    std::vector<std::string> ClipsName;
    Ref<SoundSource> bgSound, coinsCount, jetPackSound;

    /// Once, on the first source that is free (the second if both are busy), when sound is on.
    void playSoundFromName(const std::string& name);
    void playCoinSound();
    void PlayBG();
    void CloseBG();
    void StopBG();
    void ToggleBGM();

private:
    void OnCreate() override;
};

/// Plays a named clip through the scene's sound controller, if there is one.
void PlayRunnerSound(const std::string& name);

/// The runner's statics that outlive a scene (`GameData`).
struct GameData {
    static inline PerRun<bool> Sound_state{true}, Music_state{true};
    static constexpr int Coin_relive = 50;
    static inline PerRun<bool> isShowMoreAppPanel;
    static inline PerRun<int> clickSelectScene, restartGameNum;
};

} // namespace chirpo::Runner
