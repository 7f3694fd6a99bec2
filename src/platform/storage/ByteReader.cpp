/*
 * Decodes the save encoding by moving one offset, pos_, over bytes that the caller keeps alive.
 * The primitives build on each other: Byte and the fixed-size numbers check the bytes left, and
 * strings, counts, positions, records and vectors are read through them. Each returns false on
 * failure, and the error state then makes later reads fail, so a caller may stop at the first
 * false or check Failed at the end. Marker values come from ByteWriter, so both sides must change
 * together.
 */
#include "platform/storage/ByteReader.h"

#include <cmath>
#include <cstring>

#include "platform/storage/ByteWriter.h"

namespace gp {

// Returns false so that readers can fail in one statement. The message records pos_ as it stands,
// which is why several callers step back first to point at the offending value.
bool ByteReader::Fail(std::string_view why) {
    if (!failed_) {
        failed_ = true;
        error_ = std::string(why) + " (at byte " + std::to_string(pos_) + ")";
    }
    return false;
}

bool ByteReader::Byte(std::uint8_t& value) {
    if (failed_) return false;
    if (pos_ >= bytes_.size()) return Fail("the data ends too early");
    value = bytes_[pos_++];
    return true;
}

// Steps back over a wrong marker, so the error names the marker's own offset.
bool ByteReader::Expect(std::uint8_t marker, std::string_view what) {
    std::uint8_t b = 0;
    if (!Byte(b)) return false;
    if (b != marker) {
        --pos_;
        return Fail(std::string("expected ") + std::string(what));
    }
    return true;
}

bool ByteReader::Presence(bool& present) {
    std::uint8_t b = 0;
    if (!Byte(b)) return false;
    if (b > 1) {
        --pos_;
        return Fail("a presence byte is neither 0 nor 1");
    }
    present = b == 1;
    return true;
}

bool ByteReader::Bool(bool& value) {
    std::uint8_t b = 0;
    if (!Byte(b)) return false;
    if (b > 1) {
        --pos_;
        return Fail("a bool byte is neither 0 nor 1");
    }
    value = b == 1;
    return true;
}

// The length is checked before any byte is taken, so a short read does not move pos_. The lowest
// byte comes first: 2C 01 00 00 gives 300.
bool ByteReader::Int32(std::int32_t& value) {
    if (failed_) return false;
    if (Remaining() < 4) return Fail("the data ends inside a 4-byte number");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ByteReader::Int64(std::int64_t& value) {
    if (failed_) return false;
    if (Remaining() < 8) return Fail("the data ends inside an 8-byte position");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 8;
    value = static_cast<std::int64_t>(bits);
    return true;
}

bool ByteReader::Float(float& value) {
    std::int32_t bits = 0;
    if (!Int32(bits)) return false;
    // Copies the bit pattern without converting the number: 00 00 80 3F reads as 1.0.
    std::memcpy(&value, &bits, sizeof value);
    // Positions and wear are ordinary numbers; NaN or infinity only comes from a damaged or
    // tampered file and would spread through every sum it meets.
    if (!std::isfinite(value)) return Fail("a number is not finite (NaN or infinity)");
    return true;
}

bool ByteReader::String(std::string& text) {
    std::string_view view;
    if (!StringView(view)) return false;
    text.assign(view);
    return true;
}

// The length comes in groups of 7 bits, lowest first, with the top bit set while more follow: AC
// 02 is 44 + (2 << 7) = 300. The output is assigned only after all checks pass.
bool ByteReader::StringView(std::string_view& text) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t b = 0;
        if (!Byte(b)) return false;
        // The fifth byte may supply only bits 28 to 30. The mask also covers its continue bit, so
        // the loop cannot go on to a sixth byte.
        if (shift == 28 && (b & 0xF8) != 0) return Fail("a string length does not fit in 31 bits");
        length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    // Must come before the view is made, or the UTF-8 check would read past the data.
    if (length > Remaining()) return Fail("a string is longer than the data left");
    auto begin = reinterpret_cast<const char*>(bytes_.data() + pos_);
    std::string_view view(begin, length);
    if (!IsValidUtf8(view)) return Fail("a string is not valid UTF-8");
    text = view;
    pos_ += length;
    return true;
}

bool ByteReader::Count(std::int32_t& count) {
    if (!Int32(count)) return false;
    if (count < 0) {
        pos_ -= 4;
        return Fail("a count is negative");
    }
    // Keeps a damaged count from driving a huge loop or allocation: a count of 1000000 with 10
    // bytes left is refused here.
    if (static_cast<std::size_t>(count) > Remaining()) {
        pos_ -= 4;
        return Fail("a count is larger than the data left");
    }
    return true;
}

bool ByteReader::ForwardPosition(std::size_t limit, std::size_t& position) {
    std::int64_t raw = 0;
    if (!Int64(raw)) return false;
    // pos_ is already past the 8 bytes, so the smallest valid position is the very next byte. The
    // limit itself is refused because an end marker must still stand at the position. The sign is
    // tested first, as a negative value would turn huge in the unsigned comparisons.
    if (raw < 0 || static_cast<std::uint64_t>(raw) < pos_ || static_cast<std::uint64_t>(raw) >= limit) {
        pos_ -= 8;
        return Fail("a stream position points outside its value");
    }
    position = static_cast<std::size_t>(raw);
    return true;
}

bool ByteReader::RecordEnd() {
    std::int32_t properties = 0;
    if (!Count(properties)) return false;
    for (std::int32_t i = 0; i < properties; ++i) {
        std::string name;
        std::size_t end = 0;
        if (!Expect(ByteWriter::kPropertyBegin, "a property marker")) return false;
        if (!String(name) || !ForwardPosition(bytes_.size(), end)) return false;
        pos_ = end;  // skipped through its position; always forward, so this cannot loop
        if (!Expect(ByteWriter::kPropertyEnd, "a property end marker")) return false;
    }
    return true;
}

// Starts after the property marker. A property's position is that of its end marker, so an unknown
// one is skipped by jumping there. A value marked absent gives 0, and a repeated name overwrites
// the earlier value.
bool ByteReader::VectorProperty(std::size_t vectorEnd, float& x, float& y) {
    std::string name;
    std::size_t end = 0;
    if (!String(name) || !ForwardPosition(vectorEnd, end)) return false;
    if (name == "x" || name == "y") {
        bool present = false;
        float value = 0;
        if (!Presence(present)) return false;
        if (present && !Float(value)) return false;
        // The value was read by its own layout, so the stored position must agree with where that
        // reading stopped.
        if (pos_ != end) return Fail("a vector property's stream position does not match its end");
        (name == "x" ? x : y) = value;
    } else {
        pos_ = end;
    }
    return Expect(ByteWriter::kPropertyEnd, "a property end marker");
}

bool ByteReader::Vector2(float& x, float& y) {
    std::size_t end = 0;
    x = 0;
    y = 0;
    if (!Expect(ByteWriter::kVectorBegin, "a vector marker")) return false;
    if (!ForwardPosition(bytes_.size(), end)) return false;
    // Each pass consumes at least a marker or fails, so the loop ends. A property must end before
    // the vector does, so pos_ cannot run past end.
    while (pos_ < end) {
        if (!Expect(ByteWriter::kPropertyBegin, "a property marker")) return false;
        if (!VectorProperty(end, x, y)) return false;
    }
    if (pos_ != end) return Fail("a vector's stream position does not match its end");
    return Expect(ByteWriter::kVectorEnd, "a vector end marker");
}

bool ByteReader::IsValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = s[i];
        if (c < 0x80) {  // plain ASCII, by far the most common
            ++i;
            while (i < n && s[i] < 0x80) ++i;
            continue;
        }
        std::size_t extra = 0;
        // min is the smallest code point that needs this many bytes; a smaller result is an
        // overlong form, such as C0 80 for 0.
        std::uint32_t cp = 0, min = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            // Reached by a continuation byte with no lead byte before it, and by F8 and above.
            return false;
        }
        // The last byte of the sequence is at i + extra and must lie inside the text.
        if (i + extra >= n) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            // Each continuation byte adds 6 bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace gp
