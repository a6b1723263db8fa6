/*
 * Flies one run of the rocket. Start sets up the state machine and Frame drives it, while taps,
 * crashes and an empty tank reach it as trigger events. Press only stores a point; a state step
 * within Frame turns it into a force, which moves the body at the next Body::Step. A run ends in
 * OnNoAds or in a win, and both save through SaveScore.
 */
#include "minigames/rocket/ship.h"

#include "engine/base/log.h"
#include "minigames/rocket/records.h"

#include <fmt/format.h>

namespace chirpo::Rocket {
namespace {

// Calling an empty std::function throws, so this test is what lets a link stay unset.
template <class... Args, class Link> void Ask(const Link& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

// A near-zero vector gives zero instead of a division by almost nothing, so a tap exactly on the
// rocket burns gas without a push.
Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vec3{0};
}

} // namespace

void Body::Step(float seconds) {
    if (kinematic) {
        // Forces gathered while the body is held are dropped, so none kicks it on release and it
        // starts again from rest.
        force = Vec3{0};
        velocity = Vec3{0};
        return;
    }
    velocity += force * seconds;
    // Dividing keeps the factor above 0 however long the step, so drag slows the body but cannot
    // reverse it. Drag 0.75 over 1/60 s gives 1 / 1.0125, about 0.988.
    velocity *= 1 / (1 + drag * seconds);
    position += velocity * seconds;
    force = Vec3{0};
}

void ShipController::Start() {
    stateMachine.CreateState("WAITING", [this] { CheckControl(); });
    stateMachine.CreateState("PLAYING", [this] { OnPlaying(); });
    stateMachine.CreateState("ADS_SHOW", [this] { body.kinematic = true; });
    stateMachine.CreateState("GAME_OVER_GAS", [this] { Ask(links.FadeMusic, 0.01f); });
    stateMachine.CreateState("GAME_OVER_KILL", [this] { Ask(links.FadeMusic, 0.1f); });
    stateMachine.CreateState("WINNING", [this] {
        Ask(links.ShowWinGame);
        // This step runs each frame, so emptying the link after the first call shows the panel
        // once.
        links.ShowWinGame = {};
    });
    stateMachine.CreateTransition("WAITING", "PLAYING", "TAP", {}, [this] { OnPlayingIn(); });
    stateMachine.CreateTransition("PLAYING", "ADS_SHOW", "COLLISION", {}, [this] { Ask(links.ShowAds); });
    stateMachine.CreateTransition("PLAYING", "ADS_SHOW", "NO_GAS", {}, [this] { Ask(links.ShowAds); });
    stateMachine.CreateTransition("ADS_SHOW", "PLAYING", "CONTINUE", [this] { OnPlayingInFromAds(); });
    stateMachine.CreateTransition("ADS_SHOW", "GAME_OVER_KILL", "NO_ADS", [this] { OnNoAds(); });
    stateMachine.CreateTransition("PLAYING", "WINNING", "WIN", {}, [this] { SaveScore(); });
    stateMachine.SetCurrentState("WAITING");
    thrust = 0;
    currentJumpforce = jumpForce;
    currentGas = totalGas;
}

void ShipController::Frame(float seconds) {
    frameSeconds = seconds;
    stateMachine.Update();
    // A press lives for one frame; one that no state took up is dropped, not acted on later.
    pressed.reset();
    if (gameOverIn >= 0 && (gameOverIn -= seconds) <= 0) {
        gameOverIn = -1;
        Ask(links.ShowGameOver);
    }
}

void ShipController::CanPlay() {
    canPlay = true;
    Ask(links.HideTapAnywhere);
}

void ShipController::Press(Vec3 tapped) { pressed = tapped; }

void ShipController::Collide() {
    Ask(links.Play, "Bomb");
    stateMachine.ProcessTriggerEvent("COLLISION");
}

void ShipController::AddGas(float amount) {
    Ask(links.Play, "Coin");
    currentGas = std::min(totalGas, currentGas + amount);
}

void ShipController::AddCoins(float amount) {
    // Paid at once here and again from currentCoins in SaveScore, so a coin of 1 brings 2 FM by
    // the end.
    currentCoins += amount;
    Economy::AddFM(amount);
    Ask(links.Play, "Coin");
}

void ShipController::AddAstronaut(float coins) {
    currentCoins += coins;
    ++astronauts;
    Economy::AddFM(coins);
}

std::string ShipController::Metres(float height) { return fmt::format("{:.2f}m", height); }

void ShipController::CheckControl() {
    if (!canPlay || isTiltController || !pressed) return;
    OnTap(*pressed);
}

void ShipController::OnTap(Vec3 tapped) {
    if (currentGas <= 0) return;
    stateMachine.ProcessTriggerEvent("TAP");
    tapped.z = 0;
    Vec3 velocity = body.velocity;
    // The old speed is damped before the push is added. Level 1 pushes with 720 and keeps no
    // vertical speed; level 3 pushes with 396 and keeps 60 % of it. Without a boost, speed and
    // drag stay as they are.
    switch (thrust) {
    case 1:
        currentJumpforce = jumpForce * 2;
        body.drag = 0.75f;
        velocity = {velocity.x * 0.4f, 0, velocity.z};
        break;
    case 2:
        currentJumpforce = jumpForce * 1.5f;
        body.drag = 0.1f;
        velocity.y *= 0.3f;
        break;
    case 3:
        currentJumpforce = jumpForce * 1.1f;
        body.drag = 0.05f;
        velocity.y *= 0.6f;
        break;
    default: break;
    }
    body.velocity = velocity;
    const Vec3 away = attractControl ? tapped - body.position : body.position - tapped;
    body.AddForce(Unit(away) * currentJumpforce);
    currentGas -= kGasPerTap;
    Ask(links.Play, "thrustle");
}

void ShipController::OnPlayingIn() {
    Ask(links.ShowTutorial);
    timer = kGraceSeconds;
    Ask(links.Explode, body.position - Vec3{0, 0.3f, 0});
    Ask(links.StartMusic);
    Consume();
}

// Turns the worn parts into flight values and takes none of them away. The lowest worn level
// counts, and 0 means none. GAS_2 adds 150, so a tank of 300 holds 450; a second call would add it
// again.
void ShipController::Consume() {
    const auto first = [](const char* kind) {
        for (int level = 1; level <= 3; ++level)
            if (PlayerEquip::IsEquipped(fmt::format("{}_{}", kind, level))) return level;
        return 0;
    };
    thrust = first("THRUST");
    if (const int gas = first("GAS")) totalGas += 50 + 50 * static_cast<float>(gas);
    if (const int magnet = first("MAGNET")) attractDistance = static_cast<float>(magnet);
    currentGas = totalGas;
}

void ShipController::OnPlaying() {
    CheckControl();
    body.AddForce({0, -gravityForce, 0});
    if (glm::length(body.velocity) >= maxVelocity) body.velocity = Unit(body.velocity) * maxVelocity;
    currentHeight = std::max(currentHeight, body.position.y / 5);
    const int row = static_cast<int>(body.position.y);
    // At y = 20.4 the row is 20 and block 30 is asked for, again on each frame spent in that row.
    if (row % 10 == 0) Ask(links.SpawnBlock, row + 10);
    Ask(links.UpdateHUD);
    if (attractDistance > 0) Ask(links.Attract, attractDistance);
    // The timer runs only while the tank is empty, so gas picked up within the grace time keeps
    // the climb going.
    if (currentGas <= 0 && (timer -= frameSeconds) <= 0) stateMachine.ProcessTriggerEvent("NO_GAS");
    const int metres = static_cast<int>(currentHeight);
    if (metres % 10 == 0 && metres != lastColorChange) {
        lastColorChange = metres;
        Ask(links.NextColor);
    }
    if (currentHeight >= static_cast<float>(heightToWin)) {
        // Cut to the goal before the event, so that the saved height is exactly the winning one.
        currentHeight = static_cast<float>(heightToWin);
        stateMachine.ProcessTriggerEvent("WIN");
    }
    // A sideways speed of 0 gives yaw 0 and a speed of 2 gives -18; past about 3.3 either way the
    // yaw stays at its limit.
    if (!destroyed) graphicsYaw = glm::mix(30.f, -30.f, Clamp01(body.velocity.x * 0.15f + 0.5f));
}

void ShipController::OnPlayingInFromAds() {
    Ask(links.DestroyObstaclesAt, body.position);
    body.kinematic = false;
    Ask(links.HideAds);
    currentGas = totalGas;
}

void ShipController::OnNoAds() {
    if (!destroyed) {
        Ask(links.Explode, body.position);
        Ask(links.DestroyGraphics);
        destroyed = true;
    }
    Ask(links.HideAds);
    SaveScore();
    GameOverShow(2);
}

void ShipController::SaveScore() {
    Ask(links.TotalScore, Metres(currentHeight));
    Log::Info("Saving Score");
    const std::optional<Score> stored = GameSerializer::GetElement<Score>(kBestHeightKey);
    const Score best = stored && stored->amount >= currentHeight ? *stored : Score{currentHeight};
    std::optional<Score> total = GameSerializer::GetElement<Score>(kAstronautsKey);
    total = total ? Score{total->amount + static_cast<float>(astronauts)} : Score{static_cast<float>(astronauts)};
    GameSerializer::SaveElement(*total, kAstronautsKey);
    Ask(links.BestScore, Metres(best.amount));
    GameSerializer::SaveElement(best, kBestHeightKey);
    Economy::AddFM(currentCoins);
}

void ShipController::GameOverShow(float seconds) { gameOverIn = seconds; }

// Each step covers a quarter of five times the distance times the seconds, plus a quarter of the
// offset. With no offset, a rocket 4 above and a step of 1/50 s, the camera rises 0.1. The offset
// is added anew each step, so its z must be 0 for the depth to hold.
Vec3 FollowCamera(Vec3 camera, Vec3 target, Vec3 offset, float seconds) {
    const Vec3 d = target - Vec3{camera.x, camera.y, target.z};
    const float interpVelocity = glm::length(d) * 5;
    const Vec3 targetPos = camera + Unit(d) * interpVelocity * seconds;
    return glm::mix(camera, targetPos + offset, 0.25f);
}

} // namespace chirpo::Rocket
