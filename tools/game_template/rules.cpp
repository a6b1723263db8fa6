#include "minigames/template_game/rules.h"

#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"

namespace chirpo::TemplateGame {
namespace {

/// Where a balloon starts, under the foot of the screen, and how far across it may start.
constexpr float kStartY = -90, kLeftmost = 120, kRightmost = 600;

} // namespace

void Game::OnCreate() {
    round->Started.Add(this, &Game::NewRound);
    round->Ended.Add(this, [this](bool) { ResultLabel->SetNumber(pops); });
}

void Game::NewRound() {
    pops = 0;
    ScoreLabel->SetNumber(0);
    Launch();
}

void Game::Launch() { Balloon->SetLocalPosition({Random.Range(kLeftmost, kRightmost), kStartY, 0}); }

void Game::OnFrame() {
    if (!round->IsPlaying()) return;
    Vec3 at = Balloon->LocalPosition();
    at.y += riseSpeed * Time::Delta();
    Balloon->SetLocalPosition(at);
    if (at.y > Screen::Size().y + 90) Launch(); // it got away: another comes
}

void Game::Pop() {
    if (!round->IsPlaying()) return;
    Popped.Raise(Vec2(Balloon->Position()));
    ShowCount(*ScoreLabel, ++pops);
    round->Earn(1);
    if (pops >= kPopsToWin) return round->End(true);
    Launch();
}

} // namespace chirpo::TemplateGame
