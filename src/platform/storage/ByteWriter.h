#pragma once
// Builds the binary save encoding one primitive at a time: presence bytes, little-endian numbers,
// length-prefixed UTF-8 strings, counts, record headers and the marked 2D vector with its stream
// positions. It knows nothing of the game's records; the game's codec decides what to write.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gp {

class ByteWriter {
  public:
    // Marker bytes of the 2D vector and of a named property inside it.
    static constexpr std::uint8_t kVectorBegin = 0x66;
    static constexpr std::uint8_t kVectorEnd = 0x67;
    static constexpr std::uint8_t kPropertyBegin = 0x64;
    static constexpr std::uint8_t kPropertyEnd = 0x65;

    // The byte that says whether a value follows (1) or the value is none (0).
    void Presence(bool present) { buffer_.push_back(present ? 1 : 0); }
    // 4 bytes, little-endian two's complement.
    void Int32(std::int32_t value);
    // 4 bytes, IEEE 754 single precision, little-endian.
    void Float(float value);
    // 1 byte: 1 for true, 0 for false.
    void Bool(bool value) { buffer_.push_back(value ? 1 : 0); }
    // Length of the UTF-8 bytes as a 7-bit variable-length integer, then the bytes.
    void String(std::string_view text);
    // The entry count of a list or a map (an int).
    void Count(std::size_t count) { Int32(static_cast<std::int32_t>(count)); }
    // Start of a record: its number of fields.
    void RecordBegin(int fieldCount) { Int32(fieldCount); }
    // The name that precedes each field's value.
    void FieldName(std::string_view name) { String(name); }
    // End of a record: its number of properties, always 0 in this game.
    void RecordEnd() { Int32(0); }
    // A 2D vector: 0x66, its end position, the properties "x" and "y", 0x67.
    void Vector2(float x, float y);
    // 8 bytes, little-endian; used for the stream positions.
    void Int64(std::int64_t value);

    // The bytes written so far; offsets in them are counted from the first byte.
    const std::vector<std::uint8_t>& Bytes() const { return buffer_; }
    // Hands the bytes over and leaves the writer empty.
    std::vector<std::uint8_t> Take() { return std::move(buffer_); }
    std::size_t Size() const { return buffer_.size(); }
    void Reserve(std::size_t bytes) { buffer_.reserve(bytes); }

  private:
    // Writes one float property of a vector with its own closing position.
    void FloatProperty(std::string_view name, float value);
    // Writes an 8-byte position placeholder and returns where it sits.
    std::size_t PositionPlaceholder();
    // Fills a placeholder with the offset of the byte about to be written.
    void PatchPosition(std::size_t at);

    std::vector<std::uint8_t> buffer_;
};

}  // namespace gp
