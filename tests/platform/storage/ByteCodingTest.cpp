/*
 * Checks a binary format from both sides: values are written and compared byte for byte, then read
 * back, and hand-made bytes show how the reader treats unknown, missing or malformed data. Numbers
 * are little-endian and strings carry a length in 7-bit groups. Vectors and properties store the
 * absolute position of their closing marker, which lets a reader jump over a value it does not
 * know. Because positions count from the start of the stream, the bytes of a vector depend on what
 * was written before it. The reader reports failure through its return value and keeps the first
 * error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/ByteReader.h"
#include "platform/storage/ByteWriter.h"
#include "platform/storage/HandBytes.h"

using gp::ByteReader;
using gp::ByteWriter;
using gptest::HandBytes;
using Bytes = std::vector<std::uint8_t>;

TEST(ByteWriter, NumbersAreLittleEndian) {
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    // The lowest byte comes first, so 0x12345678 is stored as 78 56 34 12. Negative numbers are in
    // two's complement, which makes -2 FE FF FF FF.
    const Case cases[] = {
        {0, {0x00, 0x00, 0x00, 0x00}},          {30, {0x1E, 0x00, 0x00, 0x00}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}}, {-2, {0xFE, 0xFF, 0xFF, 0xFF}},
        {INT32_MIN, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        w.Int32(c.value);
        EXPECT_EQ(w.Bytes(), c.bytes) << c.value;
        ByteReader r(w.Bytes());
        std::int32_t back = 0;
        ASSERT_TRUE(r.Int32(back));
        EXPECT_EQ(back, c.value);
    }
    ByteWriter w;
    w.Float(1.0f);
    w.Float(-0.5f);
    w.Bool(true);
    w.Bool(false);
    w.Presence(true);
    w.Presence(false);
    // 1.0f has the bits 0x3F800000 and -0.5f has 0xBF000000, again lowest byte first. Bool and
    // Presence both take a single byte, 1 or 0.
    EXPECT_EQ(w.Bytes(), (Bytes{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xBF, 1, 0, 1, 0}));
}

TEST(ByteWriter, StringLengthUsesSevenBitsPerByte) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The low seven bits come first, and the high bit of a byte says that another follows. 200 is
    // 1 * 128 + 72, so it becomes 0x48 | 0x80 = 0xC8 and then 0x01. 127 is the last length that
    // fits in one byte, and 16384 = 128 * 128 the first that needs three.
    const Case cases[] = {
        {0, {0x00}},         {1, {0x01}},         {127, {0x7F}},
        {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'a');
        ByteWriter w;
        w.String(text);
        // Stops the test on a wrong size, so the slice of the prefix below cannot run past the end
        // of the bytes.
        ASSERT_EQ(w.Size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(w.Bytes().begin(), w.Bytes().begin() + c.prefix.size()), c.prefix) << c.length;
        ByteReader r(w.Bytes());
        std::string back;
        ASSERT_TRUE(r.String(back)) << r.Error();
        EXPECT_EQ(back, text);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(ByteWriter, StringLengthCountsUtf8Bytes) {
    // "ไก่" (a chicken) is three Thai code points of three UTF-8 bytes each.
    ByteWriter w;
    w.String("ไก่");
    // The leading 0x09 is the 9 bytes that follow, not the 3 code points.
    EXPECT_EQ(w.Bytes(), (Bytes{0x09, 0xE0, 0xB9, 0x84, 0xE0, 0xB8, 0x81, 0xE0, 0xB9, 0x88}));
}

TEST(ByteWriter, VectorCarriesAbsoluteStreamPositions) {
    ByteWriter w;
    w.Presence(true);  // the vector starts at offset 1, so every position is one further on
    w.Vector2(1.0f, 2.0f);
    // A stored position is that of the closing marker itself. The 0x66 stands at 1 and its 8-byte
    // position at 2 to 9. Property x opens at 10, its value flag is at 21 and its float at 22 to
    // 25, so its 0x65 is at 26; y opens at 27 and closes at 43, and the 0x67 follows at 44.
    Bytes expected = {0x01, 0x66, 44,   0,    0,    0,    0,    0,    0,   0,      // ends at the 0x67 at 44
                      0x64, 0x01, 'x',  26,   0,    0,    0,    0,    0,   0,  0,  // x closes at 26
                      0x01, 0x00, 0x00, 0x80, 0x3F, 0x65, 0x64, 0x01, 'y', 43, 0,
                      0,    0,    0,    0,    0,    0,  // y closes at 43
                      0x01, 0x00, 0x00, 0x00, 0x40, 0x65, 0x67};
    EXPECT_EQ(w.Bytes(), expected);
    EXPECT_EQ(HandBytes().u8(1).vec2(1, 1.0f, 2.0f).b, expected);

    ByteReader r(w.Bytes());
    bool present = false;
    float x = 0, y = 0;
    ASSERT_TRUE(r.Presence(present));
    ASSERT_TRUE(r.Vector2(x, y)) << r.Error();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_TRUE(r.AtEnd());
}

TEST(ByteReader, VectorSkipsUnknownPropertiesAndDefaultsMissingOnes) {
    // 0x66 [end] | 0x64 "z" [end] 01 <4 bytes> 0x65 | 0x64 "y" [end] 01 f32 0x65 | 0x67
    HandBytes h;
    // 43 is the offset of the final 0x67. Property z opens at 9 and closes at 25, y opens at 26
    // and closes at 42, and the size check below confirms this layout of 44 bytes.
    h.u8(0x66).i64(43);
    h.u8(0x64).str("z").i64(25).u8(1).i32(7).u8(0x65);
    h.u8(0x64).str("y").i64(42).u8(1).f32(3.5f).u8(0x65);
    h.u8(0x67);
    ASSERT_EQ(h.size(), 44u);
    ByteReader r(h.b);
    // Starting from -1 shows that the reader itself sets the missing x to 0 and does not merely
    // leave it alone.
    float x = -1, y = -1;
    ASSERT_TRUE(r.Vector2(x, y)) << r.Error();
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 3.5f);
}

TEST(ByteReader, RefusesMalformedInput) {
    struct Case {
        const char* what;
        Bytes bytes;
        // A plain function pointer, so the reading lambdas below must not capture anything. They
        // return the error text and ignore the value read, as the table compares errors only.
        std::string (*read)(ByteReader&);
        const char* error;
    };
    auto readString = [](ByteReader& r) {
        std::string s;
        r.String(s);
        return r.Error();
    };
    auto readCount = [](ByteReader& r) {
        std::int32_t n;
        r.Count(n);
        return r.Error();
    };
    auto readPresence = [](ByteReader& r) {
        bool p;
        r.Presence(p);
        return r.Error();
    };
    auto readBool = [](ByteReader& r) {
        bool p;
        r.Bool(p);
        return r.Error();
    };
    auto readInt = [](ByteReader& r) {
        std::int32_t v;
        r.Int32(v);
        return r.Error();
    };
    auto readVector = [](ByteReader& r) {
        float x, y;
        r.Vector2(x, y);
        return r.Error();
    };
    auto readEnd = [](ByteReader& r) {
        r.RecordEnd();
        return r.Error();
    };
    // A count is checked against the bytes left, so 16 with two bytes behind it is refused before
    // anything could be reserved for it. A vector end of 9 lies within the data, just behind the
    // position field, and fails only because the byte there is not 0x67. The last case has its
    // marker at 4, so an end at 2 would send the reader backwards.
    const Case cases[] = {
        {"string longer than the data", {0x05, 'a', 'b'}, readString, "longer than the data left"},
        {"length of six 7-bit groups", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, readString, "31 bits"},
        {"invalid UTF-8", {0x02, 0xC3, 0x28}, readString, "not valid UTF-8"},
        {"overlong UTF-8", {0x02, 0xC0, 0xAF}, readString, "not valid UTF-8"},
        {"UTF-8 cut short", {0x01, 0xE0}, readString, "not valid UTF-8"},
        {"count beyond the data", {0x10, 0x00, 0x00, 0x00, 1, 1}, readCount, "larger than the data left"},
        {"huge count", {0xFF, 0xFF, 0xFF, 0x7F}, readCount, "larger than the data left"},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, readCount, "negative"},
        {"presence byte 2", {0x02}, readPresence, "neither 0 nor 1"},
        {"bool byte 7", {0x07}, readBool, "neither 0 nor 1"},
        {"int cut short", {0x01, 0x02}, readInt, "ends inside"},
        {"nothing at all", {}, readPresence, "ends too early"},
        {"vector without marker", {0x65}, readVector, "vector marker"},
        {"vector end behind it", HandBytes().u8(0x66).i64(0).b, readVector, "outside its value"},
        {"vector end past the data", HandBytes().u8(0x66).i64(999).u8(0x67).b, readVector,
         "outside its value"},
        {"vector end not at 0x67", HandBytes().u8(0x66).i64(9).u8(0x00).b, readVector, "vector end marker"},
        {"property end behind it", HandBytes().i32(1).u8(0x64).str("p").i64(2).u8(0x65).b, readEnd,
         "outside its value"},
    };
    for (const Case& c : cases) {
        ByteReader r(c.bytes);
        std::string error = c.read(r);
        EXPECT_TRUE(r.Failed()) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ByteReader, RecordEndSkipsPropertiesThroughTheirPositions) {
    // Two properties whose values the reader does not know how to read; it steps over them.
    HandBytes h;
    // RecordEnd first reads this number of properties and then steps over that many.
    h.i32(2);
    h.u8(0x64).str("a").i64(19).raw({1, 9, 9, 9}).u8(0x65);  // marker at 4, its 0x65 at 19
    ASSERT_EQ(h.size(), 20u);
    h.u8(0x64).str("b").i64(33).raw({0, 0}).u8(0x65);  // marker at 20, its 0x65 at 33
    ASSERT_EQ(h.size(), 34u);
    h.u8(0xAA);  // the byte after the record
    ByteReader r(h.b);
    ASSERT_TRUE(r.RecordEnd()) << r.Error();
    // Only 0xAA is left: the reader stops right after the last 0x65 and does not touch what
    // follows the record.
    EXPECT_EQ(r.Remaining(), 1u);
}

TEST(ByteReader, FirstFailureSticks) {
    // 0x09 is no valid presence byte, while the four bytes after it would read as the number 1. A
    // caller can therefore make several reads in a row and look at the error once at the end.
    Bytes bytes = {0x09, 0x01, 0x00, 0x00, 0x00};
    ByteReader r(bytes);
    bool p = false;
    EXPECT_FALSE(r.Presence(p));
    std::string first = r.Error();
    std::int32_t v = 0;
    EXPECT_FALSE(r.Int32(v));  // would be readable, but the reader has already failed
    EXPECT_EQ(r.Error(), first);
    // The position in the message is that of the refused byte itself, not of the one after it.
    EXPECT_NE(first.find("at byte 0"), std::string::npos);
}
