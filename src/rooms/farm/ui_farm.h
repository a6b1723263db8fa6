#pragma once

#include "engine/audio/sound_source.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace chirpo {

class Farm;

/// The farm's screen: the seed buttons, the ways out, and the warnings that experience is short.
class UIFarm : public Component {
public:
    std::string LastSceneName = "GameScene", SceneName = "SceneFarmHouse";
    Ref<Farm> farm;
    Ref<SoundSource> audiosource;
    std::string clipclick;
    SoundPtr alarm_clip;
    /// The marks on the experience bar for what planting and opening cost.
    Ref<Node> spritegrow, spritereclanimed;
    Ref<Node> labelalarm;

    void ButtonClose();
    void ButtonFarmHouse();
    /// "1" to "9".
    void ButtonSelectPlant(const std::string& label);

    void WarnOfGrowing() { Warn(*spritegrow, {14, 0, 0}); }
    void WarnOfOpening() { Warn(*spritereclanimed, {14, 14, 0}); }

private:
    void Warn(Node& mark, Vec3 reach);
    void SoundAlarm();
};

} // namespace chirpo
