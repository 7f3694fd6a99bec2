/*
 * Holds the running game's record and moves it between memory, an enciphered save file and a
 * Base64 backup text, with the player's settings in a separate preferences store. Configure comes
 * first: it supplies the preferences pointer and the cipher that later calls rely on. Loading
 * tries the main file, then its backup, then falls back to a new game. Both ways out, file and
 * text, take their record from RecordToWrite, which applies the registered fixups to a copy.
 * Whatever makes writing unacceptable, such as a bad key or a file that cannot be opened, leaves
 * its reason in savingBlocked_, which Save reports when CanSave refuses.
 */
#include "game/core/SaveManager.h"

#include <cerrno>
#include <nlohmann/json.hpp>

#include "game/core/SaveCodec.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Base64.h"
#include "platform/storage/ByteWriter.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/system/SystemInfo.h"

namespace game {

// Null until a manager is configured, then the one configured last.
SaveManager* SaveManager::Ins = nullptr;

namespace {
// The save file may carry at most one block of padding beyond the encoding's own limit.
constexpr std::size_t kMaxFileBytes = SaveCodec::kMaxEncodedBytes + gp::Cipher::kBlockSize;

// Lets a backup text that was wrapped or indented on its way through a message still decode. Other
// stray characters stay in, for the Base64 decoder to judge.
std::string WithoutWhitespace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
    return out;
}

// Used to keep log messages short: "a/b/c" gives "c", and a path without a slash comes back whole.
std::string FileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The player's message for a failed write, by the system's reason.
std::string FailureKey(int code) {
    switch (code) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return "saveFailedFull";
        case EACCES:
        case EPERM:
        case EROFS: return "saveFailedDenied";
        // Something of the wrong kind stands at the path, for instance a directory where the file
        // should go or a loop of links.
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY:
        case EEXIST:
        case ENXIO:
        case ELOOP: return "saveFailedBlocked";
        default: return "saveFailed";
    }
}
}  // namespace

// ---- Cipher settings ----

std::optional<SaveCipherSettings> SaveCipherSettings::FromJson(const nlohmann::json& settings,
                                                               std::string* error) {
    // Callers may pass a null error, so each refusal goes through here instead of writing to it
    // directly.
    auto fail = [&](const std::string& why) -> std::optional<SaveCipherSettings> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The order of these tests matters: reading a missing key from a const JSON object with [] is
    // undefined, so contains must come before it.
    if (!settings.is_object() || !settings.contains("save") || !settings["save"].is_object())
        return fail("there is no \"save\" section");
    const nlohmann::json& save = settings["save"];
    // All three fields are checked before one is converted, so the get calls below cannot throw
    // over a wrong type.
    for (const char* field : {"password", "salt", "iv"})
        if (!save.contains(field) || !save[field].is_string())
            return fail(std::string("save.") + field + " is missing or not a string");
    SaveCipherSettings out;
    out.password = save["password"].get<std::string>();
    auto salt = gp::Cipher::ParseHex(save["salt"].get<std::string>());
    auto iv = gp::Cipher::ParseHex(save["iv"].get<std::string>());
    if (out.password.empty()) return fail("save.password is empty");
    // Sizes here are in bytes while the messages speak of digits; two hexadecimal digits make one
    // byte, so 8 bytes of salt are 16 digits.
    if (!salt || salt->size() < 8) return fail("save.salt must be at least 16 hexadecimal digits");
    if (!iv || iv->size() != gp::Cipher::kBlockSize)
        return fail("save.iv must be exactly 32 hexadecimal digits");
    out.salt = std::move(*salt);
    out.iv = std::move(*iv);
    return out;
}

std::optional<SaveCipherSettings> SaveCipherSettings::FromSettingsFile(const std::string& path,
                                                                       std::string* error) {
    // The size limit passed here is 1,048,576 bytes.
    gp::AtomicFile::ReadResult file = gp::AtomicFile::Read(path, 1 << 20);
    if (file.status != gp::AtomicFile::ReadStatus::Ok) {
        if (error)
            *error = path + (file.status == gp::AtomicFile::ReadStatus::Missing ? " does not exist"
                                                                                : ": " + file.error);
        return std::nullopt;
    }
    // The last argument turns exceptions off, so a syntax error gives a discarded value to test
    // for instead of a throw.
    nlohmann::json root = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = path + " is not valid JSON";
        return std::nullopt;
    }
    // The reason is collected locally so that the file's path can be put in front of it.
    std::string why;
    auto settings = FromJson(root, &why);
    if (!settings && error) *error = path + ": " + why;
    return settings;
}

// ---- Creation ----

SaveManager::SaveManager(Services services) { Configure(std::move(services)); }

// May run again on a live manager. Then the language is worked out anew, while a sound flag
// without a stored value keeps what it had. The preferences fallback must stay ahead of the rest,
// which uses the store without testing it.
void SaveManager::Configure(Services services) {
    services_ = std::move(services);
    Ins = this;
    if (!services_.prefs) {
        // A store is always needed; fall back to one in memory rather than crash.
        gp::Log::Error("SaveManager: no preferences store was given; settings will not be kept");
        // Being static, this store outlives the manager and is shared by every manager that was
        // given none.
        static gp::Preferences memoryOnly;
        services_.prefs = &memoryOnly;
    }
    gp::Preferences& prefs = *services_.prefs;

    std::string system =
        services_.systemLanguage.empty() ? gp::SystemInfo::SystemLanguage() : services_.systemLanguage;
    // Only the first two letters count, in either case, so "th", "TH" and "th-TH" all select Thai.
    // The size test keeps the indexing in range.
    const bool thaiSystem = system.size() >= 2 && (system[0] == 't' || system[0] == 'T') &&
                            (system[1] == 'h' || system[1] == 'H');
    lang = thaiSystem ? "TH" : "EN";
    // A stored choice beats the system language, but only when it is exactly "TH" or "EN"; a
    // stored "th" is reported and the system's choice stands.
    if (prefs.HasKey("Lang")) {
        std::string stored = prefs.GetString("Lang");
        if (stored == "TH" || stored == "EN") {
            lang = stored;
        } else {
            gp::Log::Warn("The stored language \"" + stored + "\" is not TH or EN; using " + lang);
        }
    }
    if (prefs.HasKey("BGM")) _bgmOn = prefs.GetInt("BGM", 1);
    if (prefs.HasKey("SFX")) _sfxOn = prefs.GetInt("SFX", 1);
    // Makes sure the key exists from the first run on, without resetting a value already there.
    if (!prefs.HasKey("rate")) prefs.SetInt("rate", 0);

    // Built as a local first, so that only a usable cipher ever replaces cipher_.
    gp::Cipher cipher(services_.cipher.password, services_.cipher.salt, services_.cipher.iv);
    if (cipher.Valid()) {
        cipher_ = std::move(cipher);
        savingBlocked_.clear();  // set up again with a usable key: saving works again
    } else {
        savingBlocked_ = "the save key settings are unusable (" + cipher.Error() + ")";
    }
}

SaveManager::~SaveManager() {
    *alive_ = false;
    // Another manager may have taken over Ins since, and destroying this one must not unset it.
    if (Ins == this) Ins = nullptr;
}

// An empty folder setting means the platform's data folder. SaveLanguage picks its folder by the
// same rule, which keeps both files together.
std::string SaveManager::SavePath() const {
    std::string folder = services_.folder.empty() ? gp::Paths::DataDir() : services_.folder;
    return gp::Paths::Join(folder, kSaveFileName);
}

gp::Clipboard& SaveManager::Clip() const {
    return services_.clipboard ? *services_.clipboard : gp::Clipboard::Current();
}

// ---- New game ----

SaveData SaveManager::NewGameData() {
    // Energy, calendar, tools, places and people come from the SaveData defaults; only what those
    // leave empty is filled in here.
    SaveData d;
    // All 20 slots must exist before the first three are assigned by index. The other 17 stay
    // empty, marked by their "" name.
    for (int i = 0; i < 20; ++i) d.bag.emplace_back("", 1);
    d.bag[0] = ItemSlotData("repair_parts", 6);
    d.bag[1] = ItemSlotData("garlic_bread", 10);
    d.bag[2] = ItemSlotData("seed_tomato", 2);
    for (int i = 0; i < 16; ++i) d.storage.emplace_back("", 1);

    d.dress["hair"] = {DressData("hair", 1)};
    d.dress["face"] = {DressData("face", 1)};
    d.dress["hat"] = {DressData("hat", 1)};
    // The category gets its key even though nothing is unlocked in it; wallobj and floorobj below
    // are treated alike.
    d.dress["glasses"] = {};
    d.dress["dress"] = {DressData("dress", 1)};

    d.unlocked_deco["wall"] = {"wall1"};
    d.deco_num["wall1"] = 0;
    d.unlocked_deco["floor"] = {"floor1"};
    d.deco_num["floor1"] = 0;
    d.unlocked_deco["wallobj"] = {};
    d.unlocked_deco["floorobj"] = {};
    d.unlocked_deco["bed"] = {"bed1"};
    d.deco_num["bed1"] = 0;
    d.unlocked_deco["door"] = {"door1"};
    d.deco_num["door1"] = 0;

    // These are the same four pieces unlocked above, so a changed starting piece has to be renamed
    // in unlocked_deco, deco_num and here.
    d.deco_objects.emplace_back("wall1", DecType::wall);
    d.deco_objects.emplace_back("floor1", DecType::floor);
    d.deco_objects.emplace_back("bed1", DecType::bed);
    d.deco_objects.emplace_back("door1", DecType::door);
    return d;
}

void SaveManager::SetNewData() {
    gp::Log::Info("new data!!");
    data = NewGameData();
}

// ---- The save file ----

std::optional<std::vector<std::uint8_t>> SaveManager::SealFileBytes(const SaveData& record,
                                                                    const gp::Cipher& cipher) {
    // Encodes first and enciphers second; OpenFileBytes undoes the two in reverse. The result is
    // empty when enciphering fails, which Save turns into a failure of its own.
    std::vector<std::uint8_t> plain = SaveCodec::Encode(record);
    return cipher.Encrypt(plain);
}

// Hands out a record only after every check has passed, so a half-decoded one never reaches the
// caller. Each refusal gives a different reason, which ends up in the log.
std::optional<SaveData> SaveManager::OpenFileBytes(std::span<const std::uint8_t> sealed,
                                                   const gp::Cipher& cipher, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SaveData> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (sealed.empty()) return fail("the file is empty");
    auto plain = cipher.Decrypt(sealed);
    if (!plain) return fail("it cannot be deciphered (cut short, damaged or written with another key)");
    SaveData record;
    SaveDecodeResult decoded = SaveCodec::Decode(*plain, record);
    if (!decoded.ok) return fail("its contents are damaged: " + decoded.error);
    // Decoding accepts a record without this field and leaves the bag at its default of no slots
    // at all. Refusing it here makes loading go on to the backup instead.
    if (!decoded.bagPresent) return fail("the record in it has no bag");
    return record;
}

// Needs cipher_ to be set, which ReadSaveFiles checks beforehand. The state decides what happens
// next: Unopenable ends the whole load, Broken gets the file moved aside before the search goes
// on, and Missing just lets it go on.
SaveManager::FileState SaveManager::ReadFile(const std::string& path, std::optional<SaveData>& out,
                                             std::string& why) const {
    gp::AtomicFile::ReadResult file = gp::AtomicFile::Read(path, kMaxFileBytes);
    if (file.status == gp::AtomicFile::ReadStatus::Missing) return FileState::Missing;
    if (file.status == gp::AtomicFile::ReadStatus::Unreadable) {
        why = file.error;
        return FileState::Unopenable;
    }
    if (file.status == gp::AtomicFile::ReadStatus::Failed) {
        why = file.error;
        return FileState::Broken;
    }
    // On failure this also empties `out`, and OpenFileBytes has put the reason into `why`.
    out = OpenFileBytes(file.bytes, *cipher_, &why);
    return out ? FileState::Loaded : FileState::Broken;
}

// Renames a damaged file with a time stamp so that a later save cannot replace it. If the move
// fails, an empty string is returned and savingBlocked_ is set, because the file still occupies
// the path a save would write to.
std::string SaveManager::KeepBrokenFile(const std::string& path) {
    std::string error;
    std::string kept =
        gp::AtomicFile::KeepAside(path, gp::SystemInfo::FormatFileStamp(gp::SystemInfo::Now()), &error);
    if (kept.empty()) {
        savingBlocked_ = "the unreadable " + FileName(path) + " could not be moved aside (" + error +
                         ") and must not be overwritten";
        gp::Log::Error("Saving is turned off for this session: " + savingBlocked_ + ".");
    }
    return kept;
}

// An empty result has two meanings: no usable save exists, or the files must be left alone and
// savingBlocked_ says why. Load starts a new game in both cases, so the difference lives only in
// savingBlocked_.
std::optional<SaveData> SaveManager::ReadSaveFiles() {
    const std::string path = SavePath();
    const std::string backup = gp::AtomicFile::BackupPath(path);
    if (!cipher_) {
        gp::Log::Error("The save file cannot be opened because " + savingBlocked_ +
                       ". It is left untouched and this session will not be saved.");
        return std::nullopt;
    }

    // Gathers the new names of the files moved aside, for the closing message when neither could
    // be loaded.
    std::vector<std::string> keptAside;
    std::optional<SaveData> record;
    std::string why;
    // A file that cannot even be opened says nothing about its contents: it is neither moved
    // aside nor loaded past nor written over, and this session does not save.
    auto unopenable = [&](const std::string& file) -> std::optional<SaveData> {
        savingBlocked_ = FileName(file) + " cannot be opened (" + why + ")";
        blockedKey_ = "saveFailedDenied";
        gp::Log::Error("The save file " + file + " cannot be opened: " + why +
                       ". It is left untouched and this session will not be saved.");
        return std::nullopt;
    };
    FileState main = ReadFile(path, record, why);
    if (main == FileState::Loaded) return record;
    if (main == FileState::Unopenable) return unopenable(path);
    if (main == FileState::Missing) {
        gp::Log::Info(std::string("No save file ") + kSaveFileName + " exists.");
    } else {
        // Done even if the backup turns out fine, since the next save goes to this same path.
        std::string kept = KeepBrokenFile(path);
        if (!kept.empty()) keptAside.push_back(kept);
        gp::Log::Error(std::string("The save file ") + kSaveFileName + " could not be read: " + why + ". " +
                       (kept.empty() ? "It was left in place" : "It was kept as " + FileName(kept)) +
                       "; trying the previous save " + FileName(backup) + ".");
    }

    // Drops the main file's reason so that it cannot appear in a message about the backup.
    why.clear();
    FileState previous = ReadFile(backup, record, why);
    if (previous == FileState::Unopenable) return unopenable(backup);
    // The backup is used even when the main file could not be moved aside; the block set by
    // KeepBrokenFile then stays in force.
    if (previous == FileState::Loaded) {
        gp::Log::Warn("Loaded the previous save " + FileName(backup) + " (saved " +
                      (record->saveDate.empty() ? std::string("without a date") : record->saveDate) +
                      ") instead of " + kSaveFileName + ".");
        return record;
    }
    if (previous == FileState::Broken) {
        std::string kept = KeepBrokenFile(backup);
        if (!kept.empty()) keptAside.push_back(kept);
        gp::Log::Error("The previous save " + FileName(backup) + " could not be read either: " + why + ".");
    }
    // With both files missing this is simply a first start, so no error is logged.
    if (main == FileState::Broken || previous == FileState::Broken) {
        std::string list;
        for (const std::string& k : keptAside) list += (list.empty() ? "" : ", ") + FileName(k);
        gp::Log::Error("No save could be read, so a new game is started." +
                       (list.empty() ? std::string() : " The unreadable files are kept as " + list + "."));
    }
    return std::nullopt;
}

// Ends with a record in `data` whatever the files held, and announces a new game just like a
// loaded one.
void SaveManager::Load() {
    std::optional<SaveData> loaded = ReadSaveFiles();
    if (loaded) {
        // Logged before the move below empties `loaded`. The replace handler matters because
        // strings from a file may hold invalid UTF-8, on which dump would otherwise throw.
        gp::Log::Info("Save data = " + SaveCodec::ToJson(*loaded).dump(
                                           -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        data = std::move(*loaded);
    } else {
        gp::Log::Info("Save data = null");
        SetNewData();
    }
    // The scheduled call can come after this manager is destroyed. A weak pointer does not keep
    // alive_ going, so once it has expired the call returns without touching `this`.
    std::weak_ptr<bool> alive = alive_;
    auto announce = [this, alive] {
        if (alive.expired()) return;
        if (onSaveLoaded) onSaveLoaded();
    };
    if (services_.scheduleRealTime) {
        // onSaveLoaded is looked up when the call runs, so a handler set shortly after Load still
        // hears of it. Without a scheduler it must be set before Load.
        services_.scheduleRealTime(0.5f, announce);
    } else {
        gp::Log::Warn("SaveManager: no real-time scheduler; the loaded game is announced at once");
        announce();
    }
}

// Returns true only when the file was written. Failures to write are logged and passed to
// onSaveFailed with a message key; having no game loaded is only logged.
bool SaveManager::Save(bool _saveDate) {
    bool written = false;
    // Stays empty when no game is loaded, which is what keeps the failure callback below silent in
    // that case.
    std::string key;
    if (!data) {
        gp::Log::Warn("Nothing to save: no game is loaded.");
    } else {
        // Set on the live record before sealing, so the file and the running game carry the same
        // date.
        if (_saveDate) data->saveDate = gp::SystemInfo::LocalDateTime();
        std::string error;
        int code = 0;
        if (!CanSave()) {
            error = savingBlocked_;
            key = blockedKey_;
        } else if (auto sealed = SealFileBytes(*RecordToWrite(), *cipher_)) {
            written = gp::AtomicFile::Write(SavePath(), *sealed, &error, &code);
            if (!written) key = FailureKey(code);
        } else {
            error = "the record could not be enciphered";
            key = "saveFailed";
        }
        if (!written)
            gp::Log::Error("The game could not be saved: " + error + ". The previous save is kept.");
    }
    // Preferences are stored whatever became of the game record, even with no game loaded.
    services_.prefs->Save();
    if (written) {
        // lastFailure_ is brought up to date before either callback, so a handler that looks at it
        // sees this save's outcome.
        lastFailure_.clear();
        if (onSaved) onSaved();
    } else if (!key.empty()) {
        lastFailure_ = key;
        if (onSaveFailed) onSaveFailed(key);
    }
    return written;
}

// Fixups run in the order they were added. The returned id is the one just stored, since the
// counter moves on only afterwards, and a removed id is not handed out again.
int SaveManager::AddSaveFixup(std::function<void(SaveData&)> fixup) {
    fixups_.emplace_back(nextFixup_, std::move(fixup));
    return nextFixup_++;
}

// An id that is not registered removes nothing.
void SaveManager::RemoveSaveFixup(int id) {
    std::erase_if(fixups_, [id](const auto& f) { return f.first == id; });
}

// Fixups change a copy, so the running game never sees their edits, while each one sees those made
// by the fixups before it. The result is empty only without a loaded game, which Save and
// SaveToString rule out before they dereference it.
std::optional<SaveData> SaveManager::RecordToWrite() const {
    if (!data) return std::nullopt;
    std::optional<SaveData> out = data;
    // Calling an empty std::function would throw, hence the test.
    for (const auto& [id, fixup] : fixups_)
        if (fixup) fixup(*out);
    return out;
}

// Checks by folder alone, using no state of a manager. It returns a message for the player, or ""
// when nothing stands in the way.
std::string SaveManager::UnopenableSave(const std::string& folder) {
    const std::string path = gp::Paths::Join(folder, kSaveFileName);
    for (const std::string& file : {path, gp::AtomicFile::BackupPath(path)}) {
        // Only the status is of interest, so the size limit is 0 and the contents are not used.
        gp::AtomicFile::ReadResult r = gp::AtomicFile::Read(file, 0);
        if (r.status == gp::AtomicFile::ReadStatus::Unreadable)
            return "the save file " + file + " cannot be opened (" + r.error +
                   "); it was left untouched. Let the game read it (or move it away), then start again.";
        if (r.status != gp::AtomicFile::ReadStatus::Missing) break;  // the save is there: the backup is not needed
    }
    return "";
}

// ---- Backup text ----

std::string SaveManager::SaveToString() {
    if (!data) {
        gp::Log::Warn("No backup text: no game is loaded.");
        return "";
    }
    // Uses the same fixups and encoding as the file but no cipher, so the text does not depend on
    // the save key.
    std::vector<std::uint8_t> bytes = SaveCodec::Encode(*RecordToWrite());
    std::string text = gp::Base64::Encode(bytes);
    Clip().SetText(text);
    return text;
}

// Leaves the running game alone: the record is returned and `data` stays as it was. Unusable text
// gives an empty result, with the reason in the log except for an empty string.
std::optional<SaveData> SaveManager::LoadFromString(const std::string& str) const {
    if (str.empty()) return std::nullopt;
    auto bytes = gp::Base64::Decode(WithoutWhitespace(str));
    if (!bytes) {
        gp::Log::Info("The backup text is not Base64.");
        return std::nullopt;
    }
    SaveData record;
    SaveDecodeResult decoded = SaveCodec::Decode(*bytes, record);
    if (!decoded.ok) {
        gp::Log::Info("The backup text is not a game record: " + decoded.error);
        return std::nullopt;
    }
    // The same rule as for the save file, so a text cannot bring in a record that the file loader
    // would refuse.
    if (!decoded.bagPresent) {
        gp::Log::Info("The backup text's record has no bag.");
        return std::nullopt;
    }
    return record;
}

// ---- Settings ----

float SaveManager::MasterVolume() const {
    // Gives 0 until a volume has been stored.
    return services_.prefs->GetFloat("MasterVolume", 0.0f);
}

void SaveManager::SaveMasterVolume(float value) {
    services_.prefs->SetFloat("MasterVolume", value);
}

void SaveManager::SaveBGM() {
    // Configure reads this back under the same key, as it does for SFX.
    services_.prefs->SetInt("BGM", _bgmOn);
}

void SaveManager::SaveSFX() {
    services_.prefs->SetInt("SFX", _sfxOn);
}

bool SaveManager::AutoTool() const {
    // Only a stored 1 means on; a missing key or another number reads as off.
    return services_.prefs->HasKey("autotool") && services_.prefs->GetInt("autotool", 0) == 1;
}

void SaveManager::SetAutoTool(bool on) {
    services_.prefs->SetInt("autotool", on ? 1 : 0);
}

void SaveManager::DeleteAllPreferences() {
    // The language and sound flags already in memory keep their values, and "rate" comes back with
    // 0 at the next Configure.
    services_.prefs->DeleteAll();
}

// Writes the current language to a file of its own, enciphered with the save key, so it needs a
// usable cipher just as saving does.
bool SaveManager::SaveLanguage() {
    if (!cipher_) {
        gp::Log::Error("The language file cannot be written: " + savingBlocked_ + ".");
        return false;
    }
    gp::ByteWriter writer;
    // The string is written as a present value, in the form the save encoding gives its strings.
    writer.Presence(true);
    writer.String(lang);
    auto sealed = cipher_->Encrypt(writer.Bytes());
    std::string folder = services_.folder.empty() ? gp::Paths::DataDir() : services_.folder;
    std::string error;
    // Testing `sealed` first keeps Write from dereferencing a failed encryption.
    if (!sealed || !gp::AtomicFile::Write(gp::Paths::Join(folder, kLanguageFileName), *sealed, &error)) {
        gp::Log::Error("The language file could not be written: " + error);
        return false;
    }
    return true;
}

// ---- Animal counters ----

void SaveManager::GetNumChickens() {
    // Does nothing without counters or a loaded game, leaving the old count. Otherwise the sum
    // over all areas replaces it: areas with 2 and 3 hens give 5.
    if (!services_.counters || !data) return;
    int total = 0;
    for (const auto& [area, hens] : data->chickens) total += static_cast<int>(hens.chicken.size());
    services_.counters->numChicken = total;
}

void SaveManager::GetNumHerbivores() {
    if (!services_.counters || !data) return;
    // A recount (a load, a backup import) starts from nothing, never on top of the last count.
    services_.counters->numCow = 0;
    services_.counters->numGoat = 0;
    for (const auto& [area, herd] : data->livestock) {
        for (const HerbivoreData& animal : herd.animal) {
            // Types 0 and 1 are cows and the rest goats, so a herd of types 0, 1 and 2 counts as
            // two cows and one goat.
            if (animal.type < 2) {
                ++services_.counters->numCow;
            } else {
                ++services_.counters->numGoat;
            }
        }
    }
}

}  // namespace game
