#pragma once
// Reads the binary save encoding one primitive at a time, for untrusted bytes: every read checks
// what is left, a count larger than the bytes left is refused, stream positions may only point
// forward inside the data, and the first failure sticks (later reads fail at once) with a
// message saying what was wrong and where.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gp {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The presence byte: true when a value follows, false for none. Anything but 0 or 1 fails.
    bool Presence(bool& present);
    bool Int32(std::int32_t& value);
    bool Int64(std::int64_t& value);
    bool Float(float& value);
    // A bool byte; anything but 0 or 1 fails.
    bool Bool(bool& value);
    // A 7-bit-length-prefixed string; the bytes must be valid UTF-8.
    bool String(std::string& text);
    // The same, as a view into the data (valid while the data lives); saves a copy for names.
    bool StringView(std::string_view& text);
    // A list or map entry count: never negative, never more than the bytes left (every entry
    // takes at least its presence byte).
    bool Count(std::int32_t& count);
    // The start of a record: its field count, checked like a list count.
    bool RecordBegin(std::int32_t& fieldCount) { return Count(fieldCount); }
    // The name before a field's value.
    bool FieldName(std::string_view& name) { return StringView(name); }
    // The end of a record: its property count, then each property skipped through its stream
    // position (the game's records have none, but a reader must not trip over them).
    bool RecordEnd();
    // A 2D vector (the part after its presence byte). Properties other than "x" and "y" are
    // skipped; a missing one reads as 0.
    bool Vector2(float& x, float& y);

    // Marks the data as unreadable with a message; keeps the first message.
    bool Fail(std::string_view why);
    bool Failed() const { return failed_; }
    // The first failure with the offset it was found at, "" when none.
    const std::string& Error() const { return error_; }

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

    // True when the text is well-formed UTF-8 (no overlong forms, no surrogates).
    static bool IsValidUtf8(std::string_view text);

  private:
    bool Byte(std::uint8_t& value);
    bool Expect(std::uint8_t marker, std::string_view what);
    // Reads an 8-byte stream position and checks it lies ahead of here and before `limit`.
    bool ForwardPosition(std::size_t limit, std::size_t& position);
    // Reads one float property of a vector (after its 0x64 marker) or skips an unknown one.
    bool VectorProperty(std::size_t vectorEnd, float& x, float& y);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace gp
