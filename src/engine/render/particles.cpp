/*
 * Emits, moves and draws short-lived pictures in world space. Play and the rate in OnLateFrame
 * feed Emit, which draws each particle's values at random from Def; OnLateFrame then moves the
 * particles and drops the expired ones. Submit rebuilds a single mesh of quads turned to the
 * viewer it is given.
 */
#include "engine/render/particles.h"

#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr int kMaxParticles = 600;

float Within(Vec2 range) { return CosmeticRandom.Range(range.x, range.y); }

Vec3 InCone(Vec3 axis, float degrees) {
    // Drawing the cosine evenly spreads directions evenly over the sphere's surface. A spread of
    // 180 gives -1 to 1, the whole sphere; 0 gives just the axis.
    const float along = Within({std::cos(Radians(degrees)), 1}), around = Within({0, 2 * kPi});
    const float across = std::sqrt(1 - along * along);
    return FromToRotation(kForward, axis) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

} // namespace

// The material is set up here alone, so later changes to Def.picture or Def.additive don't reach
// it.
Particles::Particles(ParticleDef def) : Def(std::move(def)) {
    CastsShadow = false;
    material_ = {.texture = LoadTexture(Def.picture),
                 .unlit = true,
                 .twoSided = true,
                 .blending = Def.additive ? Material::Additive : Material::Alpha,
                 .order = 1};
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    if (Def.playsOnEnable) Play();
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void Particles::Play() {
    // With a rate of 0 a burst doesn't count as playing, which lets a one-shot node end once its
    // particles are gone.
    playing_ = Def.rate > 0;
    Emit(Def.burst);
}

void Particles::Emit(int count) {
    // Beyond the limit of 600 in flight, the rest of the request is dropped.
    for (int i = 0; i < count && Count() < kMaxParticles; ++i) {
        const Vec3 offset = Def.area * Vec3{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
        particles_.push_back({.position = Self().ToWorld(offset),
                              .velocity = InCone(Self().Rotation() * Def.direction, Def.spread) * Within(Def.speed),
                              .color = CosmeticRandom.Pick(Def.colors),
                              .life = Within(Def.life),
                              .size = Within(Def.size),
                              .angle = Def.spin > 0 ? Within({0, 360}) : 0,
                              .spin = Within({-Def.spin, Def.spin})});
    }
}

void Particles::OnLateFrame() {
    const float seconds = Time::Delta();
    if (playing_) owed_ += Def.rate * seconds;
    Emit(static_cast<int>(owed_));
    // Carries the fraction over: 50 a second at 0.016 s owes 0.8 and emits none, then 1.6 emits
    // one and keeps 0.6.
    owed_ -= std::floor(owed_);
    for (Particle& p : particles_) {
        // Dividing for drag can slow a particle but not reverse it, however long the frame: drag
        // 10 over 0.5 s divides by 6.
        p.velocity = (p.velocity + Def.gravity * seconds) / (1 + Def.drag * seconds);
        p.position += p.velocity * seconds;
        p.angle += p.spin * seconds;
        p.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (Def.oneShot && particles_.empty() && !playing_) Self().Destroy();
}

Bounds Particles::WorldBounds() const {
    Bounds bounds;
    for (const Particle& p : particles_) bounds.Add(Bounds{p.position - p.size, p.position + p.size});
    return bounds;
}

void Particles::Submit(std::vector<DrawItem>& items, Quat viewer) {
    mesh_.Clear();
    for (const Particle& p : particles_) {
        const float t = p.age / p.life;
        // Grows from 40 percent to full size in the first tenth of its life: size 0.2 with growth
        // 1 has a half of 0.04 at birth and 0.1 then.
        const float half = p.size * Lerp(1, Def.growth, t) * Lerp(0.4f, 1, t * 10) / 2;
        const Quat turn = viewer * AngleAxis(p.angle, kForward);
        Vec3 right = turn * kRight * half, up = turn * kUp * half;
        if (Def.streak > 0) {
            // Replaces the spin: the quad lies along the velocity, so speed 10 with streak 0.1 is
            // 1 unit long.
            up = p.velocity * (Def.streak / 2);
            right = Normalized(Cross(up, viewer * kForward)) * half;
        }
        const auto color = p.color.WithAlpha(p.color.a * SmoothStep(1, 0.65f, t)).Bytes();
        const auto corner = [&](float u, float v) {
            return Vertex{
                .position = p.position + right * (2 * u - 1) + up * (1 - 2 * v), .color = color, .uv = {u, v}};
        };
        mesh_.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
    mesh_.Changed();
    // The corners are in world space already, hence the identity matrix.
    items.push_back({&mesh_, &material_, Mat4(1)});
}

// Expects a rate of 0, as a node that is still playing isn't destroyed.
void EmitBurst(Vec3 position, ParticleDef def) {
    def.oneShot = true;
    const auto burst = [&](Node& parent) -> Node& { return parent.AddChild("Burst").Add<Particles>(def).Self(); };
    Spawn(burst, nullptr, position);
}

} // namespace chirpo
