#pragma once

#include <string>

/// The letter runner's saved numbers, read and counted so that a spoilt save file shows nothing absurd and no count
/// ever wraps round.
namespace chirpo::Runner::Saved {

/// The strongest a bought power gets.
constexpr int kMostPower = 16;
constexpr float kFarthest = 1e8f;

/// A power-up's value, "MagnetCount_Ingame" and the like: 1 .. `kMostPower`, 1 if unset.
int Power(const std::string& key);
/// Adds to a stored count without wrapping round.
void Add(const std::string& key, int amount);
/// "BestDistance", within 0 .. `kFarthest`.
float BestDistance();

} // namespace chirpo::Runner::Saved
