#pragma once

#include "engine/time/time.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// The rules of a zoo visit that need no scene: prices, the visit stamp and the countdown's text.
namespace chirpo::ZooVisit {

/// Foods, and the animals that they bring: food i brings animal i.
constexpr int kKinds = 9;
constexpr int kPerPage = 3;

constexpr bool IsKnown(int id) { return id >= 0 && id < kKinds; }

/// A month, then "-", then the seconds within that month, as the visit was bought.
std::string Stamp(const DateTime& when);
/// Seconds since the first of the month began, as stamps count them: day × 86400 + the time of day.
int SecondsInMonth(const DateTime& when);

struct ReadStamp {
    int month = 0, seconds = 0;
};
/// Nothing unless it is two whole numbers joined by "-".
std::optional<ReadStamp> Read(std::string_view stamp);

/// The countdown's two halves, "mm" and "ss" or "hh" and "mm"; a time it cannot show leaves `shown` as it was.
std::pair<std::string, std::string> Halves(int secondsLeft, std::pair<std::string, std::string> shown);

} // namespace chirpo::ZooVisit
