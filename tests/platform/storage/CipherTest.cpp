/*
 * Checks a password-based block cipher against a known answer, then against a wrong password,
 * damaged data and unusable settings. A key=value fixture supplies password, salt, iv and key as
 * text, while two more fixtures hold the plaintext and its ciphertext. The hex values pass through
 * ParseHex before a Cipher is built from them, and results that can fail come back as optionals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/storage/Cipher.h"
#include "platform/storage/TestFolder.h"

using gp::Cipher;

namespace {
std::string Fixture(const std::string& name) {
    return std::string(GP_TEST_DIR) + "/platform/storage/fixtures/" + name;
}

// The settings of the known answer, from cipher_kat.txt (key=value lines).
std::map<std::string, std::string> ReadKat() {
    std::map<std::string, std::string> kat;
    std::ifstream in(Fixture("cipher_kat.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto eq = line.find('=');
        // Splitting at the first '=' keeps later ones in the value: "a=b=c" gives key "a" and
        // value "b=c". A repeated key keeps its last value.
        if (eq != std::string::npos) kat[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return kat;
}

std::vector<std::uint8_t> AsBytes(const std::vector<unsigned char>& v) {
    return {v.begin(), v.end()};
}
}  // namespace

// The expected key and ciphertext were computed once with the openssl command line (see the
// fixture), so this checks the key derivation, the cipher mode and the padding independently.
TEST(Cipher, MatchesTheKnownAnswerFromOpenSslCommandLine) {
    auto kat = ReadKat();
    // A fixture that cannot be opened gives an empty map. Stopping here matters because kat[...]
    // below would insert an empty string for a missing key.
    ASSERT_EQ(kat.size(), 4u);
    auto salt = Cipher::ParseHex(kat["salt"]);
    auto iv = Cipher::ParseHex(kat["iv"]);
    auto key = Cipher::ParseHex(kat["key"]);
    ASSERT_TRUE(salt && iv && key);
    Cipher cipher(kat["password"], *salt, *iv);
    ASSERT_TRUE(cipher.Valid()) << cipher.Error();
    EXPECT_EQ(std::vector<std::uint8_t>(cipher.Key().begin(), cipher.Key().end()), *key);

    auto plain = AsBytes(gptest::ReadBytes(Fixture("cipher_plain.txt")));
    auto sealed = AsBytes(gptest::ReadBytes(Fixture("cipher_sealed.bin")));
    ASSERT_EQ(plain.size(), 41u);
    ASSERT_EQ(sealed.size(), 48u);  // 41 bytes padded to three blocks
    EXPECT_EQ(cipher.Encrypt(plain), sealed);
    EXPECT_EQ(cipher.Decrypt(sealed), plain);
}

TEST(Cipher, WrongKeyOrDamagedDataDoesNotDecipher) {
    auto kat = ReadKat();
    auto salt = *Cipher::ParseHex(kat["salt"]);
    auto iv = *Cipher::ParseHex(kat["iv"]);
    auto sealed = AsBytes(gptest::ReadBytes(Fixture("cipher_sealed.bin")));
    auto plain = AsBytes(gptest::ReadBytes(Fixture("cipher_plain.txt")));

    Cipher wrong("another-password", salt, iv);
    auto opened = wrong.Decrypt(sealed);
    // A wrong key can by chance produce an ending that passes as padding, so success alone is
    // tolerated as long as the text differs.
    EXPECT_TRUE(!opened || *opened != plain);

    Cipher right(kat["password"], salt, iv);
    EXPECT_FALSE(
        right.Decrypt(std::vector<std::uint8_t>(sealed.begin(), sealed.end() - 1)));  // not whole blocks
    // 16 of the 48 bytes are one whole block, so the length is acceptable and the refusal has to
    // come from the padding check.
    EXPECT_FALSE(
        right.Decrypt(std::vector<std::uint8_t>(sealed.begin(), sealed.begin() + 16)));  // bad padding
    EXPECT_FALSE(right.Decrypt({}));
}

TEST(Cipher, RefusesUnusableSettings) {
    std::vector<std::uint8_t> salt(16, 1), iv(16, 2), shortIv(8, 2);
    EXPECT_FALSE(Cipher("", salt, iv).Valid());
    EXPECT_FALSE(Cipher("pw", {}, iv).Valid());
    Cipher badIv("pw", salt, shortIv);
    EXPECT_FALSE(badIv.Valid());
    EXPECT_NE(badIv.Error().find("16 bytes"), std::string::npos);
    EXPECT_FALSE(badIv.Encrypt(salt).has_value());
}

TEST(Cipher, ParseHexAcceptsBothCasesOnly) {
    EXPECT_EQ(Cipher::ParseHex("00aBfF"), (std::vector<std::uint8_t>{0x00, 0xAB, 0xFF}));
    EXPECT_FALSE(Cipher::ParseHex("abc"));
    EXPECT_FALSE(Cipher::ParseHex("zz"));
    // The length is even here, so it is the 'x' that is refused, not the digit count as with
    // "abc".
    EXPECT_FALSE(Cipher::ParseHex("0x12"));
}
