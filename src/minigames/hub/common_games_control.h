#pragma once

#include "engine/audio/sound_source.h"

namespace chirpo {

/// The mini-game hub: opens a game, or returns to the pet scene that the child came from.
class CommonGamesControl : public Component {
public:
    SoundPtr ClickButtonSound;

    /// Never shows an ad.
    void LoadSmallGames(const std::string& sceneName);
    void BackToScene();
    /// The sound rings on into the next scene.
    void PlaySound(const SoundPtr& clip) { chirpo::PlaySound(clip->Name()); }

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace chirpo
