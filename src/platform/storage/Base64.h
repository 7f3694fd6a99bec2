#pragma once
// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" padding), used for the backup text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

class Base64 {
  public:
    // Encodes bytes with padding and no line breaks.
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict decode: the length is a multiple of 4, only alphabet characters and at most two
    // trailing "=", no whitespace, and the unused low bits of the last character are zero.
    // Anything else gives none.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace gp
