/*
 * Sets up the subsystems, drives them tick by tick and takes them down again. `RunInWindow` turns
 * real time into calls of `Tick`; `Tick` moves sound on and runs `Frame` when `Time::Tick` allows
 * it. `Frame` holds the order in which results, input, physics, app phases, drawing and scene
 * changes follow each other, and later steps rely on what earlier ones left.
 */
#include "engine/engine.h"

#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/base/jobs.h"
#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/display.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/debug_overlay.h"
#include "engine/ui/widget.h"

#include <chrono>
#include <thread>

namespace chirpo {
namespace {

// With 10 ticks owed, 3 run undrawn and 1 is drawn; the other 6 are dropped, so after a long stall
// the app does not race to catch up.
constexpr int kMostTicksPerDraw = 4;

void StepPhysics() {
    World::StartPending();
    while (Time::NextPhysicsStep()) {
        World::BeginPhysicsStep();
        World::RunPhase(World::Phase::PhysicsStep);
        Physics2D::Step();
        Physics3D::Step();
        Scheduler::Resume(Pause::PhysicsStep);
    }
}

void SwapScenes() {
    if (!Scenes::Swap()) return;
    // A finger still down across the change ends as cancelled in the next frame instead of
    // carrying on in the new scene.
    Input::CancelTouches();
    TrimModels();
    TrimTextures();
    TrimSounds();
}

} // namespace

Engine::Engine(EngineDef def) {
    // The resets come before the first scene loads, so no value or touch from an earlier run in
    // this process reaches it.
    ResetPerRunState();
    Time::Reset();
    Input::Reset();
    PointerEvents::Reset();
    Calendar::Inject(def.clock);
    Jobs::SetLockstep(def.clock.has_value());
    Random = Rng(def.seed);
    // A second generator, seeded with the complement, so that drawing from it does not shift the
    // sequence of `Random`.
    CosmeticRandom = Rng(~def.seed);
    Mixer::Open(!def.clock);
    Microphone::Open(!def.clock);

    // Copied before the catalogue is moved away. `at` throws if there are no scenes.
    const std::string first = def.scenes.at(0).name;
    Scenes::SetCatalogue(std::move(def.scenes));
    Scenes::Load(first);
    SwapScenes();
}

Engine::~Engine() {
    Lifecycle::Quitting.Raise();
    World::ClearAll();
    // Waits for work still running and drops its results, whose callbacks would otherwise come
    // after the world was cleared.
    Jobs::Abandon();
    Scenes::Unloaded.Raise();
    Lifecycle::FrameEnded.Raise();
    Microphone::Stop();
    Mixer::Close();
}

void Engine::Tick(const Callback& draw) {
    Microphone::Tick();
    if (Time::Tick()) Frame(draw);
    // Outside `Frame`, so sounds move on by one tick even when no frame runs.
    for (SoundSource* source : SoundSource::All()) source->Update(1.f / Time::kTicksPerSecond);
    Mixer::Tick();
}

void Engine::Frame(const Callback& draw) {
    DebugOverlay::BeginFrame();
    World::StartPending();
    // Before input and physics, so what a job's callback changes already counts in this frame.
    Jobs::Deliver();
    Lifecycle::FrameBegan.Raise();
    World::StartPending();
    Input::Read(Modal::Any(), Modal::AnyTakesKeys());
    PointerEvents::Deliver();
    StepPhysics();
    World::RunPhase(World::Phase::Frame);
    World::StartPending();
    Scheduler::RunDue();
    World::StartPending();
    Tween::StepAll();
    World::RunPhase(World::Phase::Animate);
    World::RunPhase(World::Phase::LateFrame);
    World::RunPhase(World::Phase::Ik);
    World::StartPending();
    // Drawn after the animation and late phases, so the picture shows their result. If drawing
    // throws, that is logged and the frame still ends properly.
    if (draw) Guarded(nullptr, draw);
    Scheduler::Resume(Pause::FrameEnd);
    World::EndFrame();
    SwapScenes();
    Lifecycle::FrameEnded.Raise();
}

void Engine::RunInWindow() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kTick = std::chrono::nanoseconds(std::nano::den / Time::kTicksPerSecond);
    auto due = Clock::now();
    while (!Lifecycle::QuitRequested()) {
        // A quarter tick early counts as on time, so that a 60 Hz display gets one tick for each picture.
        std::this_thread::sleep_until(due - kTick / 4);
        Display::PumpEvents();
        // Waking a quarter tick early gives 0 + 1 = 1. Waking 2.5 ticks late gives 2.75, cut to 2,
        // plus 1, so 3.
        const auto owed = std::max<int64_t>((Clock::now() - due + kTick / 4) / kTick + 1, 1);
        // Moves past all ticks owed, also those that will not run, so none are carried over to the
        // next turn.
        due += owed * kTick;
        Mixer::SetPaused(Display::IsMinimised());
        // Events are still pumped at the usual pace and `due` keeps moving, so no ticks pile up to
        // be made good when the window returns.
        if (Display::IsMinimised()) {
            Lifecycle::FrameEnded.Raise(); // saves what the pause changed
            continue;
        }
        for (auto i = std::min<int64_t>(owed, kMostTicksPerDraw); i > 1; --i) Tick();
        Tick(Display::Present);
    }
}

} // namespace chirpo
