#pragma once

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"

namespace chirpo {

/// The sky of an outdoor scene, switched between five kinds of weather: 1 sun, 2 clouds, 3 rain, 4 thunderstorm and
/// 5 snow. Each kind shows its own nodes and colours the scene's light; a thunderstorm also flashes and rumbles.
class WeatherControl : public Component {
public:
    static constexpr int kKinds = 5;

    struct Kind {
        /// Off: asking for it picks another kind at random.
        bool enabled = true;
        Ref<Node> shown;
        Color skyTop, skyHorizon, sun, ambientUp;
    };
    std::array<Kind, kKinds> Kinds;
    Ref<Environment> Light;
    /// Thunder, for the storm.
    Ref<SoundSource> Rumble;
    int Current = 1;

    /// 1 to 5.
    void Switch(int kind);

private:
    void OnStart() override { Switch(Current); }
    void Flash();
};

} // namespace chirpo
