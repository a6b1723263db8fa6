#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chirpo {

/// The number that the whole text holds, spaces around it aside; nothing if it holds anything else or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);

/// Cuts at every separator, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

/// Lowers A to Z and leaves every other character alone.
std::string ToLower(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace chirpo
