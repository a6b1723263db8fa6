#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chirpo {

/// In lower-case hexadecimal. Only for services that prescribe it: MD5 protects nothing.
std::string Md5(const std::string& bytes);

/// Standard base64, with padding.
std::string Base64(std::string_view bytes);
/// Nothing for text that is not base64.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace chirpo
