/*
 * Converts bytes to Base64 text and back, moving three bytes at a time through a 24-bit number
 * that splits into four 6-bit values. Both directions use the one alphabet string: Encode indexes
 * it, and Decode uses a reverse table built from it at compile time. Decode gives either the
 * complete bytes or none.
 */
#include "platform/storage/Base64.h"

#include <array>

namespace gp {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its 6-bit value, or -1 outside the alphabet.
constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    for (int& v : table) v = -1;
    // The cast to unsigned char keeps the index within 0 to 255 even where char is signed.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 256> kTable = MakeTable();
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte left fills two characters, the second with four zero bits at its end: 0x4D becomes
    // "TQ==".
    if (rest == 1) {
        std::uint32_t v = bytes[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        // Two bytes left fill three characters, the third ending in two zero bits: 0x4D 0x61
        // becomes "TWE=".
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    // Counted even when the last character is not "=": "AB=C" has one padding, so its "=" is
    // looked up in the table as a digit and refused.
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padding belongs to the last group only; an "=" in an earlier group maps to -1 and fails.
        std::size_t pads = last ? padding : 0;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int d = 0;
            if (k >= 4 - pads) {
                d = 0;  // a padding position, already checked to hold "="
            } else {
                d = kTable[static_cast<unsigned char>(text[i + k])];
                if (d < 0) return std::nullopt;
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pads < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pads < 1) out.push_back(static_cast<std::uint8_t>(v));
        // The bits that padding drops must be zero, so that every byte string has one text.
        if (pads == 1 && (v & 0xFF) != 0) return std::nullopt;
        // "TQ==" passes, but "TR==" leaves v at 0x4D1000, whose low 16 bits are 0x1000, and is
        // refused.
        if (pads == 2 && (v & 0xFFFF) != 0) return std::nullopt;
    }
    return out;
}

}  // namespace gp
