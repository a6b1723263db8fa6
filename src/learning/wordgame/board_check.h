#pragma once

#include "learning/wordgame/word_board.h"

namespace chirpo::WordGame {

/// Why a board cannot be played through whatever the child does, or nothing when it can.
///
/// The letter board takes any path through neighbouring letters that spells a word, so a board is sound only when
/// every word can be traced, and however the child traces them, in any order, the letters that are left always spell
/// the words that are left. The board's words must be plain, different from each other, and fill the used tiles.
std::optional<std::string> CheckBoard(const WordBoard& board);

} // namespace chirpo::WordGame
