/*
 * Builds the screen parts that games share: the exit button with its confirm panel, and the row of
 * counters.
 */
#include "minigames/common/game_screen.h"

#include "engine/render/screen.h"

namespace chirpo {
namespace {

// Counted up from the panels' own order, so the button stays above result panels and the question
// above both.
constexpr int kBackButtonOrder = kPanelOrder + 1, kExitPanelOrder = kPanelOrder + 2;

} // namespace

Panel AddExitPanel(Node& scene, Choice yes, Choice no) {
    const Panel panel = AddConfirmPanel(scene, "ExitPanel", "🚪", "Stop playing?", std::move(yes), std::move(no));
    panel.root.Need<Canvas>().Order = kExitPanelOrder;
    return panel;
}

void AddExitControls(Node& scene, LittleGame& game) {
    AddBackButton(AddCanvas(scene, "Exit", kBackButtonOrder), "ButtonIsExitGame",
                  Bind(game, &LittleGame::ButtonIsExitGame));
    game.ExitPanel = AddExitPanel(scene, {"ButtonYes", Bind(game, &LittleGame::ButtonYes)},
                                  {"ButtonNo", Bind(game, &LittleGame::ButtonNo)})
                         .root;
}

// The pills share the width left of the button's 150, at most 250 each. On a screen 950 wide, four
// counters get a pitch of 200: `at.x` runs 245, 445, 645, 845 and each pill is 180 wide. An empty
// list gives no labels.
std::vector<Ref<Label>> AddCounters(Node& screen, const std::vector<Counter>& counters) {
    constexpr float kBackButtonRoom = 150, kGap = 20, kWidest = 250;
    const auto count = static_cast<float>(counters.size());
    const float pitch = std::min((Screen::Size().x - kBackButtonRoom) / count, kWidest);
    Vec2 at(Screen::Size().x - pitch * (count - 0.5f) - kGap / 4, Screen::Size().y - 76);
    std::vector<Ref<Label>> labels;
    for (const Counter& counter : counters) {
        labels.push_back(AddPill(screen, counter.name, counter.icon, at, pitch - kGap));
        at.x += pitch;
    }
    return labels;
}

} // namespace chirpo
