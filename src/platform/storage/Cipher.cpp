/*
 * Derives a key from a password and salt once, in the constructor, then uses it with the stored
 * vector for both directions of AES-256-CBC. Encrypt and Decrypt both end in Run, which makes a
 * new OpenSSL context for each call, so one call leaves no state for the next.
 */
#include "platform/storage/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <future>
#include <memory>

#include "platform/system/Background.h"

namespace gp {

Cipher::Cipher(std::string_view password, std::span<const std::uint8_t> salt,
               std::span<const std::uint8_t> iv) {
    if (password.empty()) {
        error_ = "the save password is empty";
    } else if (salt.empty()) {
        error_ = "the save salt is empty";
    } else if (iv.size() != kBlockSize) {
        error_ = "the save initialisation vector is not 16 bytes";
    } else if (password.size() > INT_MAX || salt.size() > INT_MAX) {
        error_ = "the save password or salt is too long";
    } else if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                 static_cast<int>(salt.size()), kIterations, EVP_sha1(),
                                 static_cast<int>(kKeySize), key_.data()) != 1) {
        error_ = "the key derivation failed";
    } else {
        std::copy(iv.begin(), iv.end(), iv_.begin());
        // Set last, once key_ and iv_ are both filled; Run gives no result while it is false.
        valid_ = true;
    }
}

void Cipher::Prepare() {
#ifdef __EMSCRIPTEN__
    return;  // no threads in the page
#endif
    // The static future starts the work on the first call only. It has to outlive this function,
    // because destroying a future from std::async would wait for the work right here.
    static std::future<void> prepared = RunInBackground([] {
        OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS | OPENSSL_INIT_LOAD_CONFIG,
                            nullptr);
        EVP_MD_free(EVP_MD_fetch(nullptr, "SHA1", nullptr));
        EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    });
}

Cipher::~Cipher() {
    // Overwrites the key in a way the optimiser may not drop, as it could a plain fill of dying
    // memory.
    OPENSSL_cleanse(key_.data(), key_.size());
}

std::optional<std::vector<std::uint8_t>> Cipher::Encrypt(std::span<const std::uint8_t> plain) const {
    return Run(plain, true);
}

std::optional<std::vector<std::uint8_t>> Cipher::Decrypt(std::span<const std::uint8_t> sealed) const {
    // Padding adds at least one byte, so even an empty text enciphers to a whole block and an
    // empty input cannot be valid.
    if (sealed.empty() || sealed.size() % kBlockSize != 0) return std::nullopt;
    return Run(sealed, false);
}

std::optional<std::vector<std::uint8_t>> Cipher::Run(std::span<const std::uint8_t> in, bool encrypt) const {
    // OpenSSL takes int lengths, and room for one more block is kept so that written + tail still
    // fits an int.
    if (!valid_ || in.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data(), encrypt ? 1 : 0) !=
        1)
        return std::nullopt;
    // Padding fills up to the next whole block, so 20 bytes become 32 and 32 become 48: one extra
    // block is enough.
    std::vector<std::uint8_t> out(in.size() + kBlockSize);
    int written = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

std::optional<std::vector<std::uint8_t>> Cipher::ParseHex(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "4F" the digits are 4 and 15, giving 4 * 16 + 15 = 79.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace gp
