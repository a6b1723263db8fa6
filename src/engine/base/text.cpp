/*
 * Parses numbers and cuts, lowers and converts text, with no state between calls. Malformed input
 * never throws: the parsers answer with nothing, and the decoder puts in a replacement letter.
 */
#include "engine/base/text.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace chirpo {
namespace {

template <class T> std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` does not accept a leading plus. In "+-5" the plus stays, so that the text fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text, so "12a" gives nothing. `from_chars` also reads
    // "inf" and "nan" as floats, which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so empty text gives one empty piece, and "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading ones is 0 for ASCII, 2 to 4 for the first byte of a longer letter,
        // and 1 for a stray continuation byte.
        const int length = std::countl_one(lead);
        // Keeps the payload bits. For E2 82 AC the length is 3 and the mask 0x0F, which leaves 2;
        // the two bytes after it add six bits each and make U+20AC.
        char32_t letter = lead & (0x7F >> length);
        int read = 1;
        // A byte that is no continuation is left unread, so the next letter starts there and a
        // cut-off sequence costs one U+FFFD.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            letter = letter << 6 | (text[i++] & 0x3F);
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length && letter <= 0x10FFFF);
        letters += whole ? letter : U'\uFFFD';
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t letter : text) {
        // The number of continuation bytes. U+20AC has 2: the lead is E0 with the top bits 2, so
        // E2, and then come 82 and AC.
        const int tail = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
        constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(kLeads[tail] | letter >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (letter >> (6 * i) & 0x3F));
    }
    return bytes;
}

} // namespace chirpo
