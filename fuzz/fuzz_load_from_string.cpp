// Feeds arbitrary text to the backup import (SaveManager::LoadFromString).
#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto record = gpfuzz::Manager().LoadFromString(text)) gpfuzz::CheckStable(*record);
    return 0;
}
