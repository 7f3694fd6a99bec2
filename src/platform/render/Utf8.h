#pragma once
// UTF-8 reading shared by the text layout and the Thai word breaker.
#include <cstddef>
#include <cstdint>
#include <string>

namespace gp {

// Decodes the code point starting at s[i] and advances i (invalid bytes count as one).
inline uint32_t NextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        if (i + k >= s.size()) {
            len = k;
            break;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    }
    i += len;
    return cp;
}

}  // namespace gp
