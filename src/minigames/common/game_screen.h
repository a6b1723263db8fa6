#pragma once

#include "kit/panels.h"
#include "minigames/common/little_game.h"

/// Wiring that the mini-games' scenes share.
namespace chirpo {

/// The icons of a game's numbers, the same in every game.
namespace Icons {
constexpr const char *kScore = kStar, *kBest = "👑", *kTime = "⏰";
}

/// The question that comes before a round is given up.
Panel AddExitPanel(Node& scene, Choice yes, Choice no);

/// Adds the back button and the confirm panel of a game that is left in the standard way. The button lies over the
/// screen and over result panels, but under the confirm panel.
void AddExitControls(Node& scene, LittleGame& game);

/// Pills in a row along the top edge, right of the back button: one for each icon, named after its `name`.
struct Counter {
    std::string name, icon;
};
std::vector<Ref<Label>> AddCounters(Node& screen, const std::vector<Counter>& counters);

} // namespace chirpo
