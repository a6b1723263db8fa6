/*
 * Turns a date into a text stamp and back, and a number of seconds into the two halves of a
 * countdown. Stamp takes its seconds from SecondsInMonth, so a stamp that Read has parsed can be
 * set against another moment of the same month. Nothing here keeps state.
 */
#include "rooms/zoo/zoo_visit.h"

#include <charconv>
#include <fmt/format.h>

namespace chirpo::ZooVisit {
namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "12a" fails the end check; a
    // number too big for int sets fault.
    if (text.empty() || fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

} // namespace

int SecondsInMonth(const DateTime& when) {
    // The 1st at 01:02:03 counts as 86400 + 3723 = 90123.
    return when.day * kDay + when.hour * kHour + when.minute * kMinute + when.second;
}

std::string Stamp(const DateTime& when) { return fmt::format("{}-{}", when.month, SecondsInMonth(when)); }

std::optional<ReadStamp> Read(std::string_view stamp) {
    const size_t dash = stamp.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto month = WholeNumber(stamp.substr(0, dash)), seconds = WholeNumber(stamp.substr(dash + 1));
    if (!month || !seconds) return std::nullopt;
    return ReadStamp{*month, *seconds};
}

std::pair<std::string, std::string> Halves(int left, std::pair<std::string, std::string> shown) {
    if (left == 0) return {"00", "00"};
    // 3725 gives "01" and "02", dropping its 5 seconds, and 125 gives "02" and "05". Below zero,
    // or from a full day up, falls through to `shown`.
    if (left >= kHour && left < kDay) return {TwoDigits(left / kHour), TwoDigits(left % kHour / kMinute)};
    if (left >= kMinute && left < kHour) return {TwoDigits(left / kMinute), TwoDigits(left % kMinute)};
    if (left >= 1 && left < kMinute) return {"00", TwoDigits(left)};
    return shown;
}

} // namespace chirpo::ZooVisit
