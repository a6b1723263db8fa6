/*
 * Handles what the runner collects, the bars that time its powers, and the projectiles it throws.
 * A touched letter plays a chain of tweens from OnTriggerEnter to Marked, which ends by destroying
 * it. Coins are collected through Collect, called by PlayerController, and then chase the runner's
 * static position frame by frame. Magnet signals from PlayerController widen and restore the
 * coins' boxes, and ProgressBar calls back into PlayerController when a power has run out.
 */
#include "learning/letter_runner/pickups.h"

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "learning/english_menu_ui.h"
#include "learning/english_study.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/ingame_ui.h"
#include "learning/letter_runner/saved.h"
#include "learning/letter_runner/sound_controller.h"
#include "platform/prefs.h"

namespace chirpo::Runner {
namespace {

// Lowers a saved mission counter by one; no lower limit is applied here.
void CountDown(const std::string& counter) { Saved::Add(counter, -1); }

bool IsRunner(const Collider& other) { return other.Self().GetInParents<PlayerController>() != nullptr; }

} // namespace

void RunnerNumber::OnStart() {
    if (Camera* camera = Camera::Main()) cameraObj = &camera->Self();
    english = Find<EnglishStudyManager>();
}

void RunnerNumber::OnTriggerEnter(Collider& other) {
    if (!IsRunner(other) || !cameraObj) return;
    // Colliders go off first, so the letter cannot be collected again during its flight.
    for (Collider* own : Self().AllInChildren<Collider>()) own->SetEnabled(false);
    Node& letter = Self();
    letter.SetParent(cameraObj.Get());
    // Read after the change of parent, so it is relative to the camera, as Pos1 is. From (3, -2,
    // 9) the path rises through (1, 3, 6.5) and ends at (0, 1, 3.5).
    const Vec3 at = letter.LocalPosition();
    const Vec3 over(Pos1.x + at.x / 3, Pos1.y + 2, Pos1.z + at.z / 3);
    Tween::Path(letter, {over, Pos1}, kFlight, {.curved = true, .local = true});
    // The spin lasts as long as the path, so Marked runs when the letter has arrived.
    Tween::Spin(letter, {0, 180, 360}, kFlight).Then([this] { Marked(); });
    Collected.Raise(itemName);
}

void RunnerNumber::Marked() {
    if (english && EnglishMenuUI::main) EnglishMenuUI::main->setLetterBg(itemName);
    Node& letter = Self();
    Tween::Scale(letter, kMarkedScale, kShrink);
    // These three tweens share one delay and one length, so the last can remove the letter for all
    // of them: 1 s of shrinking plus 2 s of leaving, 3 s after Marked began.
    Tween::MoveLocal(letter, Pos1 + Vec3(0, -5, 0), kLeave).Delay(kShrink);
    Tween::Scale(letter, 0, kLeave).Delay(kShrink);
    Tween::Spin(letter, {0, 360, 360}, kLeave).Delay(kShrink).Then([this] {
        Remove();
        Self().Destroy();
    });
}

void coinControl::OnStart() {
    if (!box) box = Self().Get<BoxCollider>();
    // The normal size has to be stored before MagnetOn can widen the box below, or ResetBox would
    // restore the wide one.
    if (box) originalScale = box->Size;
    thisTrans = &Self();
    PlayerController::switchOnMagnetPower.Add(this, &coinControl::MagnetOn);
    PlayerController::switchOFFMagnetPower.Add(this, &coinControl::MagnetOff);
    // A coin that starts while the magnet is already on has missed the signal, so it reads the
    // flag instead.
    if (isONMagetPower) MagnetOn();
}

void coinControl::MagnetOn() {
    if (box) box->Size = kMagnetBox;
}

void coinControl::MagnetOff() { ResetBox(); }

void coinControl::ResetBox() {
    if (box && originalScale != Vec3(0)) box->Size = originalScale;
}

void coinControl::Collect() {
    // Lets a coin count once, even if it is touched again before it is gone.
    if (moveToPlayer) return;
    moveToPlayer = true;
    if (box) box->SetEnabled(false);
    if (SoundController::Static) SoundController::Static->playCoinSound();
    CountDown("MissionCoinsCount");
    if (GameController::Static && GameController::Static->player) ++GameController::Static->player->Coin;
    if (auto* ui = Zuvo_IngameUiControl::Static.Get()) {
        ++ui->inGameCoinCount;
        ui->UpdateCoinCount();
    }
    // Out of its group, the coin finishes its flight even if that group is removed meanwhile.
    Self().SetParent(nullptr);
    Self().Destroy(kFlight);
}

void coinControl::OnFrame() {
    if (!moveToPlayer) return;
    // Into the runner's arms, however fast it runs.
    const Vec3 goal = PlayerController::thisPosition + Vec3(0, 1, 0.6f);
    // Moves 35% of the remaining way per frame, whatever the frame's length. For a goal standing
    // still, about 1% of the distance is left after 10 frames, with the coin at about 35% of its
    // size.
    Self().SetPosition(Lerp(Self().Position(), goal, 0.35f));
    Self().SetScale(Self().Scale() * 0.9f);
}

void ProgressBar::OnStart() {
    MagnetValue = static_cast<float>(Saved::Power("MagnetCount_Ingame"));
    MultiplerValue = static_cast<float>(Saved::Power("MultiplierCount_Ingame"));
    JetpackValue = static_cast<float>(Saved::Power("FlyPower_Ingame"));
    DoubleJumpValue = static_cast<float>(Saved::Power("JumpPower_Ingame"));
    for (Image* bar :
         {magnetProgressBar.Get(), multiplierProgressBar.Get(), flyModeProgressBar.Get(), jumpModeProgressbar.Get()})
        if (bar) bar->SetFill(1);
}

bool ProgressBar::RunDown(Image& bar, float value) {
    // At value 1 the bar loses (4 - 1) * 0.02 = 0.06 per second and lasts about 17 s; at 3 it
    // lasts 50 s; at 4 it loses nothing.
    bar.SetFill(bar.Fill() - Drain(Time::Delta(), value));
    if (bar.Fill() > 0) return false;
    bar.SetFill(1); // full again for the next time
    return true;
}

void ProgressBar::OnFrame() {
    // RunDown changes the bar, so it stands last in each condition below: a bar drains only while
    // its power is on.
    if (Time::Scale() == 0 || !playerScript) return;
    PlayerController& player = *playerScript;
    if (player.isMagnetIndicator && magnetProgressBar && RunDown(*magnetProgressBar, MagnetValue))
        player.switchOffMagnet();
    if (player.isMultiplierIndicator && multiplierProgressBar && RunDown(*multiplierProgressBar, MultiplerValue))
        player.switchOffMultiplier();
    // A stronger jetpack lasts longer, but every flight comes down.
    if (player.isFlyModeIndicator && flyModeProgressBar &&
        RunDown(*flyModeProgressBar, std::min(JetpackValue, kSlowestJetpack)))
        player.JetPackPowerReset();
    if (player.isJumpModeIndicator && jumpModeProgressbar && RunDown(*jumpModeProgressbar, DoubleJumpValue))
        player.PowerJumpReset();
}

void ProjectileFlight::OnStart() { Self().Destroy(GameController::kProjectileLife); }

void ProjectileFlight::OnFrame() {
    const float step = GameController::kProjectileSpeed * Time::Delta();
    const Ray ahead{Self().Position(), kForward};
    // The ray also covers this frame's step, so the projectile cannot jump past a target between
    // two frames.
    if (const auto hit = Raycast(ahead, GameController::kProjectileReach + step, kAllLayers, true)) {
        Node& struck = hit->collider->Self();
        GameController* game = GameController::Static.Get();
        const bool barrel = HasTag(struck, Tags::kBarrel), pots = HasTag(struck, Tags::kPots);
        if (barrel || pots) {
            if (game)
                barrel ? game->GenerateBrokenBarrel(struck.Position()) : game->GenerateBrokenPots(struck.Position());
            PlayRunnerSound("Pot");
            CountDown(barrel ? "MissionDestroyBarrelCount" : "MissionDestroyPotsCount");
            struck.Destroy();
            Self().Destroy();
            // Returns at once, so a projectile that has hit is not moved on. A hit without one of
            // these tags does not stop it.
            return;
        }
        if (HasTag(struck, Tags::kObstacle)) {
            Sparkle(hit->point, 0.8f, 0xFFFFFF);
            Self().Destroy();
            return;
        }
    }
    Self().Move({0, 0, step});
    Self().Rotate({0, 900 * Time::Delta(), 0});
}

} // namespace chirpo::Runner
