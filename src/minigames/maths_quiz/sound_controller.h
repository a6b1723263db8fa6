#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"

namespace chirpo::GameMath {

/// The quiz's sounds, and its sound switch, which acts on the whole app and outlasts the scene.
class SoundController : public Component {
public:
    static inline Ref<SoundController> sound;

    /// Its own clip is the clock's tick.
    Ref<SoundSource> Source;
    SoundPtr wrong, levelUp, bestScore, gameover;
    Ref<Image> soundIcon;

    void playTick() { Source->Play(); }
    void playWrong() { Source->PlayOneShot(wrong); }
    void playlevelUp() { Source->PlayOneShot(levelUp); }
    void playbestScore() { Source->PlayOneShot(bestScore); }
    void playGameOver() { Source->PlayOneShot(gameover); }
    void switchSound();

private:
    void OnStart() override;
    void ApplySwitch();
};

} // namespace chirpo::GameMath
