/*
 * Turns bytes into text: an MD5 digest in one direction only, and base64 both ways. The base64
 * pair shares one digit table, where a character's position is its six-bit value, and works in
 * groups of three bytes to four characters.
 */
#include "platform/digest.h"

#include <cstdint>

#include <md5.h>

namespace chirpo {

std::string Md5(const std::string& bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Base64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Going through unsigned char keeps bytes above 127 from sign-extending over the block.
        // "Hi" gives 0x486900, whose six-bit parts 18, 6 and 36 read "SGk", and the missing third
        // byte becomes "=".
        uint32_t block = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) block |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) block |= static_cast<unsigned char>(bytes[i + 2]);
        text += kDigits[block >> 18 & 63];
        text += kDigits[block >> 12 & 63];
        text += i + 1 < bytes.size() ? kDigits[block >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[block & 63] : '=';
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t block = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const size_t digit = kDigits.find(c);
            // Padding counts only in the last two places of the final group, and no digit may
            // follow it: "SGk=" passes, "SG=k" does not.
            if (c == '=' && i + 4 == text.size() && k >= 2) ++padding;
            else if (digit == std::string_view::npos || padding > 0) return std::nullopt;
            block = block << 6 | (digit == std::string_view::npos ? 0 : static_cast<uint32_t>(digit));
        }
        bytes += static_cast<char>(block >> 16 & 0xFF);
        if (padding < 2) bytes += static_cast<char>(block >> 8 & 0xFF);
        if (padding < 1) bytes += static_cast<char>(block & 0xFF);
    }
    return bytes;
}

} // namespace chirpo
