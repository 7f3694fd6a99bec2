#include "app/PreparedState.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/core/SaveCodec.h"
#include "game/core/SaveManager.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/JsonDepth.h"
#include "platform/storage/Paths.h"

namespace gp {

namespace {

// A free name beside the save for the copy of an earlier save: NAME, then NAME-2, NAME-3...
std::string FreeKeptName(const std::string& folder) {
    const std::string base = Paths::Join(folder, PreparedState::kKeptSaveName);
    std::error_code ec;
    if (!std::filesystem::exists(base, ec)) return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

}  // namespace

// Lays the prepared fields over a new game's record and reads the result as a record.
bool PreparedState::FromText(const std::string& text, game::SaveData& out, std::string& error) {
    // The record is laid over a new game field by field, recursively; no game record nests
    // anywhere near this deep.
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        error = "is nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
        return false;
    }
    nlohmann::ordered_json patch = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (patch.is_discarded()) {
        error = "is not valid JSON";
        return false;
    }
    if (!patch.is_object()) {
        error = "must hold one JSON object (the game record's fields), not " + std::string(patch.type_name());
        return false;
    }
    nlohmann::ordered_json record = game::SaveCodec::ToJson(game::SaveManager::NewGameData());
    record.merge_patch(patch);
    game::SaveData data;
    std::string why;
    if (!game::SaveCodec::FromJson(record, data, &why)) {
        error = "is not a game record: " + why;
        return false;
    }
    out = std::move(data);
    return true;
}

// Reads a prepared-state file (bounded in size) into a record.
bool PreparedState::Read(const std::string& path, game::SaveData& out, std::string& error) {
    AtomicFile::ReadResult file = AtomicFile::Read(path, kMaxFileBytes);
    if (file.status == AtomicFile::ReadStatus::Missing) {
        error = "the state file \"" + path + "\" does not exist";
        return false;
    }
    if (file.status != AtomicFile::ReadStatus::Ok) {
        error = "the state file \"" + path + "\" cannot be read (" + file.error + ")";
        return false;
    }
    std::string text(file.bytes.begin(), file.bytes.end());
    std::string why;
    if (!FromText(text, out, why)) {
        error = "the state file \"" + path + "\" " + why;
        return false;
    }
    return true;
}

// Writes the record as the folder's save file and checks it reads back.
bool PreparedState::Install(const game::SaveData& record, const std::string& folder,
                            const std::string& settingsFile, std::string& error) {
    std::string why;
    auto settings = game::SaveCipherSettings::FromSettingsFile(settingsFile, &why);
    if (!settings) {
        error = "the save settings cannot be read from \"" + settingsFile + "\" (" + why + ")";
        return false;
    }
    Cipher cipher(settings->password, settings->salt, settings->iv);
    if (!cipher.Valid()) {
        error = "the save settings of \"" + settingsFile + "\" are unusable (" + cipher.Error() + ")";
        return false;
    }
    auto sealed = game::SaveManager::SealFileBytes(record, cipher);
    if (!sealed) {
        error = "the prepared game could not be enciphered";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "the data folder \"" + folder + "\" cannot be made (" + ec.message() + ")";
        return false;
    }
    const std::string savePath = Paths::Join(folder, game::SaveManager::kSaveFileName);
    if (std::filesystem::exists(savePath, ec)) {
        AtomicFile::ReadResult existing = AtomicFile::Read(savePath, game::SaveCodec::kMaxEncodedBytes * 2);
        if (existing.status == AtomicFile::ReadStatus::Unreadable) {
            error = "the existing save \"" + savePath + "\" cannot be opened (" + existing.error +
                    "); it was left untouched";
            return false;
        }
        const bool intact = existing.status == AtomicFile::ReadStatus::Ok &&
                            game::SaveManager::OpenFileBytes(existing.bytes, cipher).has_value();
        const std::string kept = FreeKeptName(folder);
        if (intact) {
            // A good save is copied aside and then becomes the previous save as usual.
            std::filesystem::copy_file(savePath, kept, ec);
        } else {
            // A damaged save is moved aside, so that the write does not rotate it over the
            // previous save, which may be the last good one.
            std::filesystem::rename(savePath, kept, ec);
        }
        if (ec) {
            error = "the existing save \"" + savePath + "\" could not be kept aside (" + ec.message() +
                    "); it was left untouched";
            return false;
        }
    }
    if (!AtomicFile::Write(savePath, *sealed, &why)) {
        error = "the prepared game could not be written to \"" + savePath + "\" (" + why + ")";
        return false;
    }
    AtomicFile::ReadResult back = AtomicFile::Read(savePath, game::SaveCodec::kMaxEncodedBytes * 2);
    if (back.status != AtomicFile::ReadStatus::Ok ||
        !game::SaveManager::OpenFileBytes(back.bytes, cipher, &why)) {
        error = "the prepared game written to \"" + savePath + "\" does not read back (" + why + ")";
        return false;
    }
    return true;
}

bool PreparedState::Prepare(const std::string& path, const std::string& folder,
                            const std::string& settingsFile, std::string& error) {
    game::SaveData record;
    return Read(path, record, error) && Install(record, folder, settingsFile, error);
}

}  // namespace gp
