#pragma once
// The single owner of the live game state record and of the device settings. It loads the save
// file "ref.dat" at start-up (or builds a new game), announces half a second later that the
// record is ready, writes the record back at the save points, exports and imports the Base64
// backup text through the clipboard, and recounts the animals for the start-up owner.
//
// The save file is the record's encoding enciphered with AES (gp::Cipher); it is written
// atomically and the previous good file is kept as "ref.dat.bak". A save file that exists but
// cannot be read is never taken for "no save": it is kept aside under a dated name, the backup
// is tried, and only when nothing can be read is a new game built.
//
// It is a component of the persistent "SaveManager" object; what it needs from the rest of the
// program is handed in through Services (Configure), so tests can build one on its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/storage/Cipher.h"

namespace gp {
class Clipboard;
class Preferences;
}  // namespace gp

namespace game {

// The live animal counters of the start-up owner, rebuilt from the record at every start.
// (GameManager can derive from it so that its fields keep their names.)
struct AnimalCounters {
    int numChicken = 0;
    int numCow = 0;
    int numGoat = 0;
};

// The password, salt and initialisation vector of the save file's cipher, read from the
// "save" section of content/settings.json:
//   {"save": {"password": "text", "salt": "hex digits", "iv": "32 hex digits"}}
// The salt and the vector are bytes written as hexadecimal digits.
struct SaveCipherSettings {
    std::string password;
    std::vector<std::uint8_t> salt;
    std::vector<std::uint8_t> iv;

    // Reads the settings file; none with the reason in `error` when it is missing or wrong.
    static std::optional<SaveCipherSettings> FromSettingsFile(const std::string& path,
                                                              std::string* error = nullptr);
    // Reads the "save" section of an already parsed settings object.
    static std::optional<SaveCipherSettings> FromJson(const nlohmann::json& settings,
                                                      std::string* error = nullptr);
};

class SaveManager : public gp::Component {
    GP_COMPONENT(SaveManager)
  public:
    // Schedules a call after some seconds of real time (unaffected by the game's time scale).
    using RealTimeScheduler = std::function<void(float seconds, std::function<void()> call)>;

    // What the save manager needs from the rest of the program.
    struct Services {
        gp::Preferences* prefs = nullptr;    // the preferences store; required
        gp::Clipboard* clipboard = nullptr;  // none: gp::Clipboard::Current()
        std::string systemLanguage;          // "th", "en"...; "": gp::SystemInfo::SystemLanguage()
        RealTimeScheduler scheduleRealTime;  // the 0.5 s announcement after Load
        std::string folder;                  // where the save files live; "": gp::Paths::DataDir()
        SaveCipherSettings cipher;           // the file cipher's settings
        AnimalCounters* counters = nullptr;  // the start-up owner's counters
    };

    static constexpr const char* kSaveFileName = "ref.dat";
    static constexpr const char* kLanguageFileName = "lang";

    // The singleton, set by the constructor and cleared by the destructor.
    static SaveManager* Ins;

    // "At creation": sets Ins, reads the language and the sound switches from the preferences
    // (language from the system when none is stored) and stores "rate" = 0 when absent.
    explicit SaveManager(Services services);
    // The component form: nothing happens until Configure, which the app calls right after
    // adding the component, before any other component starts.
    SaveManager() = default;
    ~SaveManager() override;
    // "At creation" with these services (see the constructor above).
    void Configure(Services services);
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // Called once the record is ready after Load (installed by the start-up owner).
    std::function<void()> onSaveLoaded;
    // Called after a save was written successfully.
    std::function<void()> onSaved;
    // Called when a save could not be written, with the key of the message (in
    // Database.messages) that tells the player why: "saveFailedFull", "saveFailedDenied",
    // "saveFailedBlocked" or "saveFailed". The record stays in memory; the next save point
    // tries again.
    std::function<void(const std::string& messageKey)> onSaveFailed;

    // The live game state record; none until Load.
    std::optional<SaveData> data;
    // Interface language code, "TH" or "EN".
    std::string lang = "TH";
    // Music and sound-effect switches, 1 on, 0 off.
    int _bgmOn = 1;
    int _sfxOn = 1;

    // The new-game record, complete (bag, storage, wardrobe, decorations).
    static SaveData NewGameData();
    // Logs "new data!!" and installs a new game as the live record.
    void SetNewData();
    // Loads "ref.dat" (or its backup, or builds a new game) and schedules onSaveLoaded 0.5 s
    // of real time later, never in this same call.
    void Load();
    // Writes the record to "ref.dat" (with today's date first when _saveDate), then flushes the
    // preferences. Returns false, logs why and leaves the previous file in place when the write
    // failed; onSaved is only called after a successful write.
    bool Save(bool _saveDate);
    // Puts the record on the clipboard as Base64 backup text and returns that text.
    std::string SaveToString();

    // Something in play holds items that have left the containers but not yet reached their
    // end (a quest hand-in waiting for its reward). Before each write of the record (the save
    // file and the backup text) the fix-up puts them back into a copy of the record, so that
    // no save holds them in neither place; the live record is not changed. Returns an id for
    // RemoveSaveFixup.
    int AddSaveFixup(std::function<void(SaveData&)> fixup);
    void RemoveSaveFixup(int id);
    // The record as the next save will write it (the live record with the fix-ups applied).
    std::optional<SaveData> RecordToWrite() const;
    // Reads a backup text: none for "", text that is not Base64, bytes that are not a game
    // record, or a record without a bag. Whitespace (line breaks a messenger may add) is
    // ignored. The live record is not touched.
    std::optional<SaveData> LoadFromString(const std::string& str) const;

    // Settings.
    float MasterVolume() const;
    void SaveMasterVolume(float value);
    bool IsBGM_ON() const { return _bgmOn == 1; }
    void SetIsBGM_ON(bool on) { _bgmOn = on ? 1 : 0; }
    void SaveBGM();
    bool IsSFX_ON() const { return _sfxOn == 1; }
    void SetIsSFX_ON(bool on) { _sfxOn = on ? 1 : 0; }
    void SaveSFX();
    bool AutoTool() const;
    void SetAutoTool(bool on);
    // Deletes every key of the preferences store.
    void DeleteAllPreferences();
    // Writes the language code to the file "lang" the way the record is written (nothing reads it).
    bool SaveLanguage();

    // Counts the chickens of every hen area into the counters' numChicken.
    void GetNumChickens();
    // Adds every cow (type below 2) to numCow and every goat to numGoat; does not reset them.
    void GetNumHerbivores();
    void SetAnimalCounters(AnimalCounters* counters) { services_.counters = counters; }

    gp::Preferences& Prefs() const { return *services_.prefs; }
    // The full path of "ref.dat".
    std::string SavePath() const;
    // False when this session will not write "ref.dat" (no usable key, a broken save could not
    // be moved aside, or a save that cannot be opened stands there); the reason was logged.
    bool CanSave() const { return savingBlocked_.empty(); }
    // The message key of the last save that failed, "" once a save succeeded.
    const std::string& LastSaveFailure() const { return lastFailure_; }

    // When the save in this folder exists but cannot be opened at all (no permission, or a
    // folder or pipe stands under its name), says so in plain words; "" otherwise. Such a file
    // is not damaged as far as anyone can tell, so the game must not start over it: it would
    // load an older save and write over the one it could not open.
    static std::string UnopenableSave(const std::string& folder);

    // Enciphers an encoded record as the save file holds it.
    static std::optional<std::vector<std::uint8_t>> SealFileBytes(const SaveData& record,
                                                                  const gp::Cipher& cipher);
    // Reads a save file's bytes: decipher, decode, and check that a bag is there. `error` says
    // in plain words why not, when it returns none.
    static std::optional<SaveData> OpenFileBytes(std::span<const std::uint8_t> sealed,
                                                 const gp::Cipher& cipher, std::string* error = nullptr);

  private:
    enum class FileState { Missing, Loaded, Broken, Unopenable };
    // Reads one save file; on Broken, `why` says what is wrong.
    FileState ReadFile(const std::string& path, std::optional<SaveData>& out, std::string& why) const;
    // Finds the record to start with: the save file, else its backup; keeps broken ones aside.
    std::optional<SaveData> ReadSaveFiles();
    // Moves an unreadable file aside; blocks saving if it cannot be moved.
    std::string KeepBrokenFile(const std::string& path);
    gp::Clipboard& Clip() const;

    Services services_;
    std::optional<gp::Cipher> cipher_;
    std::string savingBlocked_;  // why saving is blocked, "" when it is not
    std::string blockedKey_ = "saveFailed";  // the message key for saves refused while blocked
    std::string lastFailure_;
    std::vector<std::pair<int, std::function<void(SaveData&)>>> fixups_;
    int nextFixup_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
