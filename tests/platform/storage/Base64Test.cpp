#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/Base64.h"

using gp::Base64;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648, section 10.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), text);
        auto back = Base64::Decode(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, bytes);
    }
}

TEST(Base64, UsesPlusAndSlash) {
    std::vector<std::uint8_t> bytes = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Base64::Encode(bytes), "+/+/");
    EXPECT_EQ(Base64::Decode("+/+/"), bytes);
}

TEST(Base64, StrictDecodeRefusesEverythingElse) {
    const char* bad[] = {
        "Zg",        // no padding
        "Zg=",       // short padding
        "Zm9v!A==",  // character outside the alphabet
        "Zm9v\n",    // whitespace
        "Zm 9v",     // whitespace inside
        "Z===",      // three padding characters
        "====",      // only padding
        "Zg==Zg==",  // padding in the middle
        "Zh==",      // non-zero bits dropped by the padding
        "Zm9=",      // same, one padding character
        "-_-_",      // the URL-safe alphabet
    };
    for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}
