#pragma once
// The save file's cipher: AES-256-CBC with PKCS#7 padding, its key derived from a password and a
// salt by PBKDF2-HMAC-SHA1 with 2 iterations, and a fixed initialisation vector. The password,
// salt and vector come from the game's settings, never from code. Note that a key shipped with
// the game only keeps casual eyes off the file; it is not a secret.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

class Cipher {
  public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;
    static constexpr int kIterations = 2;

    // Derives the key. An empty password or salt, or a vector that is not 16 bytes, leaves the
    // cipher invalid (Valid() false, Error() says why) and every operation then fails.
    Cipher(std::string_view password, std::span<const std::uint8_t> salt, std::span<const std::uint8_t> iv);
    ~Cipher();
    Cipher(const Cipher&) = default;
    Cipher& operator=(const Cipher&) = default;

    bool Valid() const { return valid_; }
    const std::string& Error() const { return error_; }

    // Enciphers with padding; none only when the cipher is invalid or OpenSSL fails.
    std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain) const;
    // Deciphers; none for a length that is not whole blocks, bad padding (a wrong key nearly
    // always shows up here) or an invalid cipher.
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> sealed) const;

    // The derived key, for the known-answer tests.
    const std::array<std::uint8_t, kKeySize>& Key() const { return key_; }

    // Loads the cryptography library's own tables on another thread, so that the first key
    // derivation does not wait for them (safe to call more than once; nothing in the browser).
    static void Prepare();

    // Reads hexadecimal digits (either case, even count) into bytes; none on anything else.
    static std::optional<std::vector<std::uint8_t>> ParseHex(std::string_view hex);

  private:
    std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> in, bool encrypt) const;

    std::array<std::uint8_t, kKeySize> key_{};
    std::array<std::uint8_t, kBlockSize> iv_{};
    bool valid_ = false;
    std::string error_;
};

}  // namespace gp
