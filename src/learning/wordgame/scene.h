#pragma once

namespace chirpo {
class Node;
}

namespace chirpo::WordGame {

/// The word game "WordGame": a meadow, the five screens, the board and the grid, and the round that leads back to the
/// English lessons.
void WireScene(Node& scene);

} // namespace chirpo::WordGame
