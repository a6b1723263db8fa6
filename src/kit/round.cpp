/*
 * Takes a round through its phases and keeps the time scale, the panels and the coins in step with
 * them. Buttons and the back key turn into steps, which Press gives a click and Do passes on to
 * the methods that change the phase and raise events for the game. Enter hides the pause, confirm
 * and result panels, so a method shows its own panel only after calling it. Coins gather in one
 * count that PayOut empties. AddRound builds the panels and fills in the Round that its buttons
 * call.
 */
#include "kit/round.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

/// The back button lies over the screen and over the result panel, but under the confirm panel.
constexpr int kExitOrder = kPanelOrder + 1, kConfirmOrder = kPanelOrder + 2;

void ShowIf(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

std::vector<Ref<Label>> AddCounters(Node& screen, const std::vector<Counter>& counters) {
    constexpr float kBackButtonRoom = 150, kGap = 20, kWidest = 250;
    const auto count = static_cast<float>(counters.size());
    const float pitch = std::min((Screen::Size().x - kBackButtonRoom) / count, kWidest);
    // Three counters on a screen 1080 wide: the pitch is capped at 250, the centres are at 450,
    // 700 and 950, and the last pill ends 15 short of the edge.
    Vec2 at(Screen::Size().x - pitch * (count - 0.5f) - kGap / 4, Screen::Size().y - 76);
    std::vector<Ref<Label>> labels;
    for (const Counter& counter : counters) {
        labels.push_back(AddPill(screen, counter.name, counter.icon, at, pitch - kGap));
        at.x += pitch;
    }
    return labels;
}

void ShowCount(Label& label, int count) {
    const std::string before = label.Text;
    label.SetNumber(count);
    // Only a change bumps the pill, so calling this again with the same count does not shake it.
    if (label.Text != before) Tween::Punch(*label.Self().Parent(), Vec3(0.12f), 0.3f).Unscaled();
}

// The steps.

void Round::Do(Step step) {
    switch (step) {
    case Step::Nothing: return;
    case Step::Play: return Play();
    case Step::Pause: return Pause();
    case Step::Resume: return Resume();
    // A round without a menu leaves the scene instead.
    case Step::Menu: return MenuPanel ? Menu() : Leave();
    case Step::Confirm: return AskToLeave();
    case Step::Leave: return Leave();
    // Unlike Leave, this raises no Leaving and does not hide the banners.
    case Step::Reload:
        // The old round's coins are settled first, as on leaving.
        Time::SetScale(1);
        PayOut();
        return Scenes::Load(Scenes::ActiveName());
    }
}

void Round::Press(Step step) {
    if (step == Step::Nothing) return;
    // Leaving ends this scene and every source in it.
    if (!Def.click.empty()) PlaySound(Def.click);
    Do(step);
}

Callback Round::Bound(Step step) {
    return [this, step] { Press(step); };
}

void Round::Play() {
    Time::SetScale(1);
    Enter(RoundPhase::Play);
    Started.Raise();
}

void Round::Pause() {
    // A second pause would raise Paused again and could ask for another ad.
    if (phase != RoundPhase::Play) return;
    Enter(RoundPhase::Pause);
    if (Def.pauseStopsTime) Time::SetScale(0);
    Paused.Raise();
    if (Def.adBeforePause && Services.afterInterstitial) Services.afterInterstitial(*this, [this] { ShowPause(); });
    else ShowPause();
}

void Round::ShowPause() {
    // An ad may have closed after the round moved on.
    ShowIf(PausePanel, phase == RoundPhase::Pause);
}

void Round::Resume() {
    // Also serves the No of the confirm panel: AskToLeave has put the round in Pause by then, and
    // Enter hides both panels.
    if (phase != RoundPhase::Pause) return;
    Time::SetScale(1);
    Enter(RoundPhase::Play);
    Resumed.Raise();
}

void Round::End(bool won) {
    // A second call must not pay or raise Ended again. A paused round may end, as it does through
    // GiveUp.
    if (phase == RoundPhase::Result || phase == RoundPhase::Menu) return;
    Time::SetScale(1);
    Enter(RoundPhase::Result);
    if (Def.pays == Payday::AtEnd) PayOut();
    if (ResultPanel) {
        // A passing handle on the panel, enough for SetWon, which does not use the labels. SetWon
        // has to run before the panel is activated, since that is when the sound plays.
        const chirpo::ResultPanel panel{{*ResultPanel, ResultPanel->Child("Card")}, {}};
        panel.SetWon(won);
        ResultPanel->SetActive(true);
    }
    Ended.Raise(won);
}

void Round::Menu() {
    Time::SetScale(1);
    Enter(RoundPhase::Menu);
    ToMenu.Raise();
}

void Round::AskToLeave() {
    const bool underWay = phase == RoundPhase::Play || phase == RoundPhase::Pause;
    if (!underWay || !ConfirmPanel) return Leave();
    // Pauses by hand, since Pause could bring an ad and the pause panel.
    if (phase == RoundPhase::Play) {
        Enter(RoundPhase::Pause);
        if (Def.pauseStopsTime) Time::SetScale(0);
        Paused.Raise();
        ShowIf(PausePanel, false);
    }
    ConfirmPanel->SetActive(true);
}

void Round::GiveUp() {
    ShowIf(ConfirmPanel, false);
    // GivesUp takes the place of End: nothing else here ends the round, and time may still be
    // stopped when it runs.
    if (GivesUp) GivesUp();
    else End(false);
}

void Round::Leave() {
    // A second tap while the next scene loads does nothing.
    if (std::exchange(leaving, true)) return;
    Time::SetScale(1);
    // Raised before PayOut, so that coins earned by a listener are still paid.
    Leaving.Raise();
    PayOut();
    if (Services.hideBanners) Services.hideBanners();
    if (Def.byAd && Services.changeScene) Services.changeScene(Def.leaveTo);
    else Scenes::Load(Def.leaveTo);
}

void Round::Earn(int amount) {
    coins += amount;
    if (Def.pays == Payday::DuringPlay) PayOut();
}

void Round::PayOut() {
    // The count is emptied before the service is called, so the same coins are not paid twice,
    // even if the service leads back here.
    const int paid = std::exchange(coins, 0);
    if (paid != 0 && Services.pay) Services.pay(paid);
}

void Round::Open(Node& panel, Node* covers) {
    ShowIf(covers, false);
    panel.SetActive(true);
    opened.push_back({panel, covers});
}

void Round::Close(Node& panel) {
    panel.SetActive(false);
    // Takes the panel out from anywhere in the stack, not just the top. Erasing makes the iterator
    // invalid, hence the return.
    for (auto each = opened.begin(); each != opened.end(); ++each)
        if (each->panel.Get() == &panel) {
            ShowIf(each->covered, true);
            opened.erase(each);
            return;
        }
}

// The phases.

void Round::Enter(RoundPhase next) {
    phase = next;
    const bool playing = next == RoundPhase::Play || next == RoundPhase::Pause;
    ShowIf(MenuPanel, next == RoundPhase::Menu);
    ShowIf(PlayPanel, playing);
    ShowIf(PausePanel, false);
    ShowIf(ConfirmPanel, false);
    ShowIf(ResultPanel, false);
    for (const Opened& each : std::exchange(opened, {})) ShowIf(each.panel, false);
}

void Round::OnCreate() {
    // Before anything is drawn or pressed, so that the panels of the other phases never cover this one's.
    Enter(Def.first);
    // A round that opens paused raises neither Paused nor Started; its first Resume raises
    // Resumed.
    if (Def.first != RoundPhase::Pause) return;
    if (Def.pauseStopsTime) Time::SetScale(0);
    ShowPause();
}

void Round::OnStart() {
    if (Def.banner && Services.showBanner) Services.showBanner();
    if (Def.first == RoundPhase::Play) Started.Raise();
}

void Round::OnFrame() {
    if (Input::KeyPressed(Key::Back)) OnBackKey();
}

void Round::OnBackKey() {
    if (leaving) return;
    if (ConfirmPanel && ConfirmPanel->IsActive()) return Press(Step::Resume);
    // Drops entries whose panel is already hidden or gone, and closes one open panel for each
    // press.
    while (!opened.empty()) {
        Node* top = opened.back().panel;
        if (top && top->IsActive()) {
            if (!Def.click.empty()) PlaySound(Def.click);
            return Close(*top);
        }
        opened.pop_back();
    }
    if (TakesBackKey && TakesBackKey()) return;
    // The steps are indexed by the phase, so they follow the order of RoundPhase. Step::Nothing
    // leaves the key silent and without effect.
    Press(Def.back[static_cast<int>(phase)]);
}

// The panels.

Round& AddRound(Node& scene, const RoundDef& def, RoundServices services) {
    Node& node = scene.AddChild("Round");
    Round& round = node.Add<Round>();
    round.Def = def;
    round.Services = std::move(services);

    if (!def.exitButton.empty())
        AddBackButton(AddCanvas(scene, "Exit", kExitOrder), def.exitButton, round.Bound(Step::Confirm));
    if (!def.yes.empty()) {
        const Panel confirm = AddConfirmPanel(scene, def.confirmPanel, "🚪", "Stop playing?",
                                              {def.yes,
                                               [&round] {
                                                   // GiveUp is not a step, so the click that Press
                                                   // would play is played here.
                                                   if (!round.Def.click.empty()) PlaySound(round.Def.click);
                                                   round.GiveUp();
                                               }},
                                              {def.no, round.Bound(Step::Resume)});
        confirm.root.Need<Canvas>().Order = kConfirmOrder;
        round.ConfirmPanel = confirm.root;
    }
    // An empty name gives an empty choice, for which AddResultPanel makes no button. A button's
    // own action goes before its step, and is copied, so that it does not depend on def once this
    // function has returned.
    const auto choice = [&round](const StepButton& button) -> Choice {
        if (button.name.empty()) return {};
        if (!button.action) return {button.name, round.Bound(button.step)};
        return {button.name, [&round, action = button.action] {
                    if (!round.Def.click.empty()) PlaySound(round.Def.click);
                    action();
                }};
    };
    if (def.pause)
        round.PausePanel = AddPausePanel(scene, def.pause->name,
                                         {.icon = def.pause->icon,
                                          .accent = def.pause->accent,
                                          .home = choice(def.pause->home),
                                          .resume = choice(def.pause->resume),
                                          .again = choice(def.pause->again)})
                               .root;
    if (def.result) {
        const chirpo::ResultPanel panel = AddResultPanel(scene, def.result->name,
                                                         {.title = def.result->title,
                                                          .won = def.result->won,
                                                          .values = def.result->values,
                                                          .again = choice(def.result->again),
                                                          .home = choice(def.result->home)});
        round.ResultPanel = panel.root;
        round.Values = panel.values;
    }
    return round;
}

} // namespace chirpo
