#pragma once

#include "engine/audio/sound_source.h"
#include "engine/render/model.h"

namespace chirpo {

/// Blinks, glances about, and watches a target. The clip event "Squint" shuts the eyes for its argument's seconds.
class PetEyes : public Component {
public:
    Ref<SkinnedMesh> Skin;
    int ClosedShape = 4;
    /// While this is off the blend shape is left alone, for others to set.
    bool Blinks = true;
    /// Without one the eyes wander.
    Ref<Node> Target;
    /// The bones that turn the pupils.
    std::vector<Ref<Node>> Eyes;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { LetGo(); }
    void Blink();
    void LetGo();
    void Look();

    float untilBlink_ = 2, shutFor_ = 0, closed_ = 0, untilGlance_ = 1;
    Vec3 glance_, gaze_;
};

/// Opens the mouth as wide as the voice is loud, and on the clip event "Gape" for its argument's seconds. While others
/// hold the blend shape open it is left alone.
class PetMouth : public Component {
public:
    Ref<SkinnedMesh> Skin;
    int OpenShape = 8;
    /// The loudest of these counts.
    std::vector<Ref<SoundSource>> Voices;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    float open_ = 0, gapeFor_ = 0;
};

/// Holds a blend shape, such as lifted brows, for as many seconds as a clip event's argument says.
class PetExpression : public Component {
public:
    PetExpression(std::string event, SkinnedMesh& skin, int shape);

private:
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<SkinnedMesh> skin_;
    int shape_;
    float holdFor_ = 0, weight_ = 0;
};

} // namespace chirpo
