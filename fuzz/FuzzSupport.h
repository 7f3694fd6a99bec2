#pragma once
// What both fuzz targets share: a quiet log, a save manager with an in-memory store and a fixed
// cipher, and the check that an accepted record writes and reads back unchanged.
#include <cstdlib>
#include <vector>

#include "game/core/SaveCodec.h"
#include "game/core/SaveManager.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"

namespace gpfuzz {

inline game::SaveCipherSettings CipherSettings() {
    game::SaveCipherSettings s;
    s.password = "fuzz-password";
    s.salt = std::vector<std::uint8_t>(16, 0x11);
    s.iv = std::vector<std::uint8_t>(16, 0x22);
    return s;
}

inline const gp::Cipher& FuzzCipher() {
    static const gp::Cipher cipher = [] {
        auto s = CipherSettings();
        return gp::Cipher(s.password, s.salt, s.iv);
    }();
    return cipher;
}

inline game::SaveManager& Manager() {
    static gp::Preferences prefs;
    static game::SaveManager* manager = [] {
        gp::Log::SetQuiet(true);
        game::SaveManager::Services s;
        s.prefs = &prefs;
        s.systemLanguage = "en";
        s.folder = "/nonexistent-fuzz-folder";  // never written: the targets only read
        s.cipher = CipherSettings();
        s.scheduleRealTime = [](float, std::function<void()>) {};
        return new game::SaveManager(s);
    }();
    return *manager;
}

// An accepted record must survive a write and a read unchanged.
inline void CheckStable(const game::SaveData& record) {
    std::vector<std::uint8_t> bytes = game::SaveCodec::Encode(record);
    game::SaveData again;
    if (!game::SaveCodec::Decode(bytes, again).ok || !(again == record)) std::abort();
}

}  // namespace gpfuzz
