/*
 * Appends the save encoding to one growing buffer, in the layout that ByteReader checks. Stream
 * positions are not known when their place comes up, so eight zero bytes are reserved and filled
 * in once the content is written. They count from the buffer's first byte, so the bytes must be
 * read back from that same start.
 */
#include "platform/storage/ByteWriter.h"

#include <cstring>

namespace gp {

void ByteWriter::Int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) buffer_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ByteWriter::Int64(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) buffer_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ByteWriter::Float(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Int32(static_cast<std::int32_t>(bits));
}

// The text is not checked here; ByteReader refuses a string that is not valid UTF-8.
void ByteWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        // The cast keeps the low byte and the flag replaces bit 7, which the shift then brings
        // into the next group: 300 gives AC, then 02.
        buffer_.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    buffer_.push_back(static_cast<std::uint8_t>(length));
    buffer_.insert(buffer_.end(), text.begin(), text.end());
}

std::size_t ByteWriter::PositionPlaceholder() {
    std::size_t at = buffer_.size();
    Int64(0);
    return at;
}

// Call it after the content and just before the end marker, so that the position names that
// marker.
void ByteWriter::PatchPosition(std::size_t at) {
    auto position = static_cast<std::uint64_t>(buffer_.size());
    for (int i = 0; i < 8; ++i) buffer_[at + i] = static_cast<std::uint8_t>(position >> (8 * i));
}

void ByteWriter::FloatProperty(std::string_view name, float value) {
    buffer_.push_back(kPropertyBegin);
    String(name);
    std::size_t end = PositionPlaceholder();
    Presence(true);
    Float(value);
    PatchPosition(end);
    buffer_.push_back(kPropertyEnd);
}

// In an empty buffer this takes 44 bytes: the positions stored are 25 for x, 42 for y and 43 for
// the vector.
void ByteWriter::Vector2(float x, float y) {
    buffer_.push_back(kVectorBegin);
    std::size_t end = PositionPlaceholder();
    FloatProperty("x", x);
    FloatProperty("y", y);
    PatchPosition(end);
    buffer_.push_back(kVectorEnd);
}

}  // namespace gp
