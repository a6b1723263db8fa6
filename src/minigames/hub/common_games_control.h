#pragma once

#include "engine/audio/sound_source.h"

namespace chirpo {

/// The mini-game hub: opens a game, or returns to the pet scene that the child came from.
class CommonGamesControl : public Component {
public:
    Ref<SoundSource> AudioSet;
    SoundPtr ClickButtonSound;

    /// Never shows an ad.
    void LoadSmallGames(const std::string& sceneName);
    void BackToScene();
    void PlaySound(const SoundPtr& clip) { AudioSet->PlayOneShot(clip); }

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace chirpo
