// Feeds arbitrary bytes to the save file loader (decipher, decode, bag check). The first byte
// picks what the rest is: even, a save file as found on disk; odd, the encoding inside one,
// which is enciphered here first so that the fuzzer can reach the decoder through the file path.
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::span<const std::uint8_t> rest(data + 1, size - 1);
    std::vector<std::uint8_t> file;
    if (data[0] % 2 == 1) {
        auto sealed = gpfuzz::FuzzCipher().Encrypt(rest);
        if (!sealed) return 0;
        file = std::move(*sealed);
    } else {
        file.assign(rest.begin(), rest.end());
    }
    if (auto record = game::SaveManager::OpenFileBytes(file, gpfuzz::FuzzCipher()))
        gpfuzz::CheckStable(*record);
    return 0;
}
