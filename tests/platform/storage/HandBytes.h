#pragma once
// Builds expected byte sequences by hand in tests, independently of gp::ByteWriter: each call
// appends the bytes exactly as the save encoding lays them out.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace gptest {

struct HandBytes {
    std::vector<std::uint8_t> b;

    HandBytes& raw(std::initializer_list<int> bytes) {
        for (int x : bytes) b.push_back(static_cast<std::uint8_t>(x));
        return *this;
    }
    HandBytes& u8(int x) { return raw({x}); }
    HandBytes& i32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        return raw({int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int(u >> 24)});
    }
    HandBytes& i64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    HandBytes& f32(float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    // A string with a one-byte length (under 128 bytes).
    HandBytes& str(const std::string& s) {
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Field name then a present value marker.
    HandBytes& field(const std::string& name) { return str(name).u8(1); }
    HandBytes& append(const HandBytes& other) {
        b.insert(b.end(), other.b.begin(), other.b.end());
        return *this;
    }
    // A vector (after its presence byte) whose first byte (0x66) sits at `at` in the stream.
    HandBytes& vec2(std::size_t at, float x, float y) {
        // 0x66 [8] | 0x64 01 'x' [8] 01 f32 0x65 | 0x64 01 'y' [8] 01 f32 0x65 | 0x67
        std::size_t xEnd = at + 1 + 8 + 3 + 8 + 5;  // offset of the x property's 0x65
        std::size_t yEnd = xEnd + 1 + 3 + 8 + 5;    // offset of the y property's 0x65
        std::size_t vEnd = yEnd + 1;                // offset of 0x67
        u8(0x66).i64(vEnd);
        u8(0x64).str("x").i64(xEnd).u8(1).f32(x).u8(0x65);
        u8(0x64).str("y").i64(yEnd).u8(1).f32(y).u8(0x65);
        return u8(0x67);
    }
    std::size_t size() const { return b.size(); }
};

}  // namespace gptest
