// The bubble type codes that a level may hold, and how a level token is read as one.
#include "bubble/board/constants.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace chirpo::BubbleShooter::Codes {

bool IsKnown(int code) {
    if (code >= 0 && code <= 8) return true;
    if (code >= 11 && code <= 15) return true;
    if (code >= 21 && code <= 28) return true;
    if (code >= 30 && code <= 78) return true;
    if (code == 80) return true;
    if (code >= 81 && code <= 88) return true;
    if (code >= 91 && code <= 99) return true;
    return code >= 201 && code <= 208;
}

int CharToType(std::string_view token) {
    if (token.empty() || token == "-") return None;
    int value = 0;
    const char* end = token.data() + token.size();
    const auto [at, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || at != end)
        throw std::invalid_argument("not a bubble code: \"" + std::string(token) + "\"");
    return value >= 101 && value <= 200 ? value % 100 : value;
}

} // namespace chirpo::BubbleShooter::Codes
