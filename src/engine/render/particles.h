#pragma once

#include "engine/render/renderer.h"

namespace chirpo {

/// Where a field is a `Vec2` range, each particle draws a value between its two ends.
struct ParticleDef {
    std::string picture = "fx/dot";
    /// Emitted at once on `Play`.
    int burst = 0;
    /// Emitted each second while playing.
    float rate = 0;
    Vec2 life{0.6f, 1};
    Vec2 speed{1, 2};
    Vec2 size{0.1f, 0.2f};
    /// The size at the end of a life, as a factor.
    float growth = 1;
    /// In the node's space; particles leave within `spread` degrees of it.
    Vec3 direction = kUp;
    float spread = 180;
    /// The box around the node in which they are born.
    Vec3 area;
    Vec3 gravity;
    /// Per second.
    float drag = 0;
    /// The most degrees a second, either way.
    float spin = 0;
    /// Draws each as a streak as long as its travel in this many seconds.
    float streak = 0;
    std::vector<Color> colors{kWhite};
    bool additive = false;
    bool playsOnEnable = true;
    /// Destroys the node when the last particle has gone.
    bool oneShot = false;
};

/// Small camera-facing pictures that fly in world space, in one draw call.
class Particles : public Renderer {
public:
    ParticleDef Def;

    explicit Particles(ParticleDef def);

    void Play();
    /// Those in flight live on.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    int Count() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;
    void Submit(std::vector<DrawItem>& items, Quat viewer) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, life, size, angle, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    std::vector<Particle> particles_;
    Mesh mesh_;
    Material material_;
    float owed_ = 0;
    bool playing_ = false;
};

/// Plays a burst at a world position and cleans up after it.
void EmitBurst(Vec3 position, ParticleDef def);

} // namespace chirpo
