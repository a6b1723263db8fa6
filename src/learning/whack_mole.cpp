/*
 * Plays a whack-a-mole round through components that tick on their own and meet through a few
 * shared values. The game steps from START to PLAY to GAMEOVER and publishes the elapsed share in
 * a static, which the wave coroutine reads at the start of a wave to decide how many moles to call
 * up. A mole then runs its own cycle frame by frame, until it sinks or the hammer's ray finds it
 * and `Hit` cuts the cycle short and earns points. The share and the score are static and outlive
 * the scene reload, so both are cleared as the new scene's components begin.
 */
#include "learning/whack_mole.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

#include <fmt/format.h>

namespace chirpo::WhackMole {
namespace {

constexpr float kFirstWave = 1, kBetweenMoles = 0.3f, kBetweenWaves = 1;
constexpr float kReach = 100;
constexpr int kStrikeFrames = 9;

} // namespace

// The game.

void GameManager::OnStart() {
    // Moles and hammer move a fixed step a frame, not scaled by `Delta`, so their speed depends on
    // this rate.
    Time::SetFrameRate(60);
    state = START;
    timer = 0;
    time = 0;
    if (!moleManager)
        if (Node* found = FindNode("GameManager")) moleManager = found->Get<MoleManager>();
    if (!remainingTIme)
        if (Node* found = FindNode("RemainingTime")) remainingTIme = found->Get<Label>();
    if (!audioSet) audioSet = Self().Get<SoundSource>();
}

void GameManager::OnFrame() {
    switch (state) {
    case START:
        if (!Input::Pressed()) return;
        state = PLAY;
        anim.Raise("StartTrigger");
        if (moleManager) moleManager->StartGenerate();
        if (audioSet) {
            audioSet->Loop = true;
            audioSet->Play();
        }
        return;
    case PLAY:
        timer += Time::Delta();
        time = timer / timeLimit;
        if (timer > timeLimit) {
            state = GAMEOVER;
            anim.Raise("GameOverTrigger");
            if (moleManager) moleManager->StopGenerate();
            // The same timer now counts the wait before the reload; left above `timeLimit`, it
            // would already exceed `waitTime` on the next frame.
            timer = 0;
            if (audioSet) audioSet->Loop = false;
        }
        // The cast drops the fraction: 9.7 seconds left read "Time: 09".
        if (remainingTIme)
            remainingTIme->Text = fmt::format("Time: {:02}", std::max(static_cast<int>(timeLimit - timer), 0));
        return;
    case GAMEOVER:
        timer += Time::Delta();
        if (remainingTIme) remainingTIme->Text.clear();
        if (timer > waitTime) Scenes::Load(Scenes::ActiveName());
        return;
    }
}

void GameManager::BackToMath() {
    if (round) return round->Leave();
    Scenes::Load("MathMenu");
}

// A mole.

void MoleController::Up() {
    if (state == UNDER_GROUND) state = UP;
}

bool MoleController::Hit() {
    if (state == UNDER_GROUND) return false;
    // `OnFrame` does nothing for a mole under ground, so the height has to be set here.
    SetHeight(BOTTOM);
    state = UNDER_GROUND;
    return true;
}

void MoleController::SetHeight(float height) {
    Vec3 at = Self().Position();
    at.y = height;
    Self().SetPosition(at);
}

void MoleController::OnFrame() {
    switch (state) {
    case UP:
        // An upright mole climbs 1.55 units at 0.1 a frame, so it passes `TOP` on the 16th frame
        // and is set back to it exactly.
        Self().Move(Self().Up() * moveSpeed);
        if (Self().Position().y > TOP) {
            SetHeight(TOP);
            tmpTime = 0;
            state = ON_GROUND;
        }
        return;
    case ON_GROUND:
        tmpTime += Time::Delta();
        if (tmpTime > waitTime) state = DOWN;
        return;
    case DOWN:
        Self().Move(-Self().Up() * moveSpeed);
        if (Self().Position().y < BOTTOM) {
            SetHeight(BOTTOM);
            state = UNDER_GROUND;
        }
        return;
    default: return;
    }
}

// The waves.

void MoleManager::OnStart() {
    moles.clear();
    for (Node* node : FindAllTagged("Mole"))
        if (auto* mole = node->Get<MoleController>()) moles.emplace_back(mole);
}

void MoleManager::StartGenerate() { Run(Generate()); }

void MoleManager::StopGenerate() { generate = false; }

// `generate` is read after a wave's last mole, so a stop lets the wave under way finish first.
Routine MoleManager::Generate() {
    generate = true;
    co_await Wait(kFirstWave);
    while (true) {
        // The fraction is dropped: 1 + 2.5t at half time is 2.25, which makes 2 moles.
        const int count = static_cast<int>(maxMoles(GameManager::time));
        for (int i = 0; i < count; ++i) {
            if (!moles.empty()) {
                Ref<MoleController>& mole = moles[static_cast<size_t>(Random.Int(0, static_cast<int>(moles.size())))];
                // A pick that is already up is passed over but still takes its pause, so a wave
                // may raise fewer moles than `count`.
                if (mole && mole->state == MoleController::UNDER_GROUND) mole->Up();
            }
            co_await Wait(kBetweenMoles);
        }
        if (!generate) co_return;
        co_await Wait(kBetweenWaves);
    }
}

// The hammer.

void HummerController::OnStart() {
    if (!audioSet) audioSet = Self().Get<SoundSource>();
}

void HummerController::OnFrame() {
    if (!Input::Pressed()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const std::optional<RayHit> hit = Raycast(camera->RayThrough(Input::Pointer()), kReach);
    if (!hit) return;
    auto* mole = hit->collider->Self().GetInParents<MoleController>();
    if (!mole) return;
    const Vec3 at = mole->Self().Position();
    // A mole under ground gives no swing and no points, so one rise cannot score twice.
    if (!mole->Hit()) return;
    Run(Strike(at));
    ScoreManager::score += 10;
}

Routine HummerController::Strike(Vec3 at) {
    Node& hammer = Self();
    hammer.SetPosition({at.x, 0, at.z});
    if (particle) Spawn(particle, nullptr, hammer.Position(), Quat(1, 0, 0, 0));
    if (Camera* camera = Camera::Main())
        if (auto* shake = camera->Self().Get<CameraController>()) shake->Shake();
    if (audioSet && hitSE) audioSet->PlayOneShot(hitSE);
    Struck.Raise();
    co_await Wait(0.1f);
    for (int i = 0; i < kStrikeFrames; ++i) {
        co_await NextFrame();
        hammer.Move(hammer.Forward());
    }
}

// The camera.

void CameraController::Shake() { Run(Shaking()); }

Routine CameraController::Shaking() {
    for (int angle = 0; angle <= 360; angle += 60) {
        // Lifts are measured from `defaultPos`: 60 degrees gives about 0.35 up, 240 the same down.
        // The last step uses a plain 0, so that no rounding from the sine leaves the camera off
        // its place.
        const float lift = angle == 360 ? 0 : std::sin(Radians(static_cast<float>(angle))) * MAGNITUDE;
        Self().SetPosition(defaultPos + Vec3(0, lift, 0));
        co_await NextFrame();
    }
}

// The score.

void ScoreManager::OnFrame() {
    if (text) text->Text = "Score: " + std::to_string(score);
}

} // namespace chirpo::WhackMole
