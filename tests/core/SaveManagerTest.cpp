/*
 * Exercises the save manager against a temporary folder, with preferences, clipboard and animal
 * counters owned by the fixture and a clock fixed at one moment, so that dates, file names and log
 * lines can be compared exactly. Most tests place prepared bytes in the folder, let a manager load
 * them, and then check the record, the folder listing and the captured log together. Delayed calls
 * are collected in a list and run by hand, so no test waits in real time. The last two tests leave
 * the fixture aside and check how the key settings are read and refused.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/SampleStates.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveManager.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/system/SystemInfo.h"

using namespace game;
using gptest::TestFolder;
using Bytes = std::vector<std::uint8_t>;

namespace game {
// GoogleTest finds this printer through the namespace of SaveData, so it has to be declared in
// game and before the comparisons below. Without it a failed EXPECT_EQ on two records would not
// print them through this function.
void PrintTo(const SaveData& d, std::ostream* os);
}

namespace {

// The salt and the IV are fixed, so bytes sealed by one helper can be opened by a manager built
// from another call. Only the password varies, which is enough to make a file under a different
// key. The parsed values are dereferenced unchecked, so both literals must remain valid hex of 32
// digits, 16 bytes each.
SaveCipherSettings TestCipher(const std::string& password = "test-password") {
    SaveCipherSettings s;
    s.password = password;
    s.salt = *gp::Cipher::ParseHex("00112233445566778899aabbccddeeff");
    s.iv = *gp::Cipher::ParseHex("0f0e0d0c0b0a09080706050403020100");
    return s;
}

// Produces the bytes of a finished save file without running Save, so a test can put a file in the
// folder while no backup, date stamp or log line comes along with it. The result is dereferenced,
// so the settings passed in must be usable.
Bytes Sealed(const SaveData& d, const std::string& password = "test-password") {
    SaveCipherSettings s = TestCipher(password);
    return *SaveManager::SealFileBytes(d, gp::Cipher(s.password, s.salt, s.iv));
}

// Enciphers arbitrary bytes under the right key. Such a file passes deciphering and fails only
// afterwards, when its contents are read as a record.
Bytes SealedRaw(const Bytes& plain) {
    SaveCipherSettings s = TestCipher();
    return *gp::Cipher(s.password, s.salt, s.iv).Encrypt(plain);
}

// The energy works as a label: each file gets its own number, and the number found after loading
// tells which file was read. The date is fixed because the log line about the previous save quotes
// it.
SaveData GameWithEnergy(int energy) {
    SaveData d = SaveManager::NewGameData();
    d.energy = energy;
    d.saveDate = "2026-01-01 080000";
    return d;
}

// Matches a part within a single line, so a test pins down only the words it cares about. Text
// spread over two log lines is not found.
bool Logged(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// GoogleTest builds a new fixture for each test, so folder, preferences, counters and scheduled
// calls start fresh. Managers hold pointers to these members and must not outlive the fixture; the
// tests keep them in local variables for that reason.
class SaveManagerTest : public ::testing::Test {
  protected:
    // Capture starts before a test builds its manager, so lines logged during construction are
    // included. The fixed moment shows up in two forms: 2026-12-23 151500 as the date in a record
    // and 20261223-151500 in the name of a file kept aside.
    void SetUp() override {
        gp::Log::SetQuiet(true);
        gp::Log::StartCapture();
        gp::SystemInfo::SetClockOverride([] { return gp::LocalTime{2026, 12, 23, 15, 15, 0}; });
    }
    // Log, clock and fault hook are static and belong to the whole process, not to the fixture.
    // Left as they are, they would carry over into the next test run by the same program.
    void TearDown() override {
        gp::Log::StopCapture();
        gp::Log::SetQuiet(false);
        gp::SystemInfo::SetClockOverride(nullptr);
        gp::AtomicFile::SetFaultHook(nullptr);
    }

    // Preferences that must be seen at construction have to be set before this call. Later changes
    // to prefs reach the manager too, because it is given a pointer to the fixture's object.
    std::unique_ptr<SaveManager> Make(const std::string& systemLanguage = "en",
                                      SaveCipherSettings cipher = TestCipher()) {
        SaveManager::Services s;
        s.prefs = &prefs;
        s.clipboard = &clipboard;
        s.systemLanguage = systemLanguage;
        // Keeps the delay and the call in place of waiting. A test can then check the delay itself
        // and decide when, or whether, the call runs.
        s.scheduleRealTime = [this](float seconds, std::function<void()> call) {
            scheduled.emplace_back(seconds, std::move(call));
        };
        s.folder = dir.Path();
        s.cipher = std::move(cipher);
        s.counters = &counters;
        return std::make_unique<SaveManager>(std::move(s));
    }

    // A manager that has loaded whatever the folder holds.
    std::unique_ptr<SaveManager> Loaded() {
        auto save = Make();
        save->Load();
        return save;
    }

    std::vector<std::string> Log() { return gp::Log::Captured(); }
    // The tests write to this path before a manager exists, so the name has to agree with the one
    // the manager uses inside the same folder.
    std::string SavePath() { return dir.File("ref.dat"); }

    TestFolder dir;
    gp::Preferences prefs;
    gp::MemoryClipboard clipboard;
    AnimalCounters counters;
    // Delay in seconds and the call to make, in the order they were asked for.
    std::vector<std::pair<float, std::function<void()>>> scheduled;
};

}  // namespace

TEST_F(SaveManagerTest, WithoutPreferencesUsesTheDefaults) {
    // The system language is matched without regard to case, so th and TH both give TH. A language
    // the game does not have, here de, falls back to EN.
    const std::pair<const char*, const char*> languages[] = {
        {"th", "TH"}, {"TH", "TH"}, {"en", "EN"}, {"de", "EN"}};
    for (const auto& [system, lang] : languages) {
        // Building a manager stores the rate key, so the preferences are cleared for each round.
        // Otherwise the later rounds would find the key left by the first and prove nothing.
        prefs.DeleteAll();
        auto save = Make(system);
        EXPECT_EQ(save->lang, lang) << system;
        EXPECT_TRUE(save->IsBGM_ON());
        EXPECT_TRUE(save->IsSFX_ON());
        EXPECT_EQ(save->MasterVolume(), 0.0f);
        EXPECT_FALSE(save->AutoTool());
        EXPECT_TRUE(prefs.HasKey("rate"));
        // The fallback 99 tells a stored 0 from a missing key, which a fallback of 0 would hide.
        EXPECT_EQ(prefs.GetInt("rate", 99), 0);
        EXPECT_FALSE(prefs.HasKey("Lang"));  // the language is not written by reading it
    }
}

TEST_F(SaveManagerTest, StoredPreferencesWin) {
    prefs.SetString("Lang", "EN");
    prefs.SetInt("BGM", 0);
    prefs.SetInt("SFX", 0);
    // A value that differs from the default 0 shows that construction writes rate only when the
    // key is missing.
    prefs.SetInt("rate", -1);
    prefs.SetFloat("MasterVolume", 0.4f);
    prefs.SetInt("autotool", 1);
    auto save = Make("th");
    EXPECT_EQ(save->lang, "EN");
    EXPECT_FALSE(save->IsBGM_ON());
    EXPECT_FALSE(save->IsSFX_ON());
    EXPECT_EQ(prefs.GetInt("rate"), -1);
    EXPECT_EQ(save->MasterVolume(), 0.4f);
    EXPECT_TRUE(save->AutoTool());
    // Only 1 counts as switched on. The same manager sees the change at once, so AutoTool reads
    // the preference on each call and keeps no copy of its own.
    prefs.SetInt("autotool", 2);
    EXPECT_FALSE(save->AutoTool());

    prefs.SetString("Lang", "FR");  // not a language of the game: the system decides
    EXPECT_EQ(Make("th")->lang, "TH");
}

TEST_F(SaveManagerTest, SettingsAreStoredWhenTheirSaveIsCalled) {
    auto save = Make();
    save->SetIsBGM_ON(false);
    save->SetIsSFX_ON(false);
    EXPECT_FALSE(prefs.HasKey("BGM"));  // the switch alone is not stored
    save->SaveBGM();
    save->SaveSFX();
    // The fallback is the opposite of the expected value, so this passes only if a 0 was really
    // stored.
    EXPECT_EQ(prefs.GetInt("BGM", 1), 0);
    EXPECT_EQ(prefs.GetInt("SFX", 1), 0);
    save->SetAutoTool(true);  // stored at once
    EXPECT_EQ(prefs.GetInt("autotool"), 1);
    save->SaveMasterVolume(0.7f);
    EXPECT_EQ(save->MasterVolume(), 0.7f);
    // The rate key was written by the constructor, not by this test, and has to go as well.
    save->DeleteAllPreferences();
    EXPECT_FALSE(prefs.HasKey("BGM") || prefs.HasKey("autotool") || prefs.HasKey("rate"));
}

TEST_F(SaveManagerTest, NoSaveBuildsANewGameAndAnnouncesItHalfASecondLater) {
    auto save = Make();
    int announced = 0;
    save->onSaveLoaded = [&] { ++announced; };
    save->Load();
    ASSERT_TRUE(save->data.has_value());
    EXPECT_EQ(*save->data, SaveManager::NewGameData());
    EXPECT_EQ(announced, 0);  // never in the same call
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].first, 0.5f);
    // Runs the delayed call by hand, in place of the half second that would pass in the game.
    scheduled[0].second();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Logged(Log(), "Save data = null"));
    EXPECT_TRUE(Logged(Log(), "new data!!"));
    EXPECT_TRUE(dir.Entries().empty());  // loading writes nothing
}

// The scheduled call sits in the fixture's list and outlives the manager that asked for it. It
// must notice that the manager is gone instead of reaching into the destroyed object and its
// callback.
TEST_F(SaveManagerTest, AnnouncementAfterTheManagerIsGoneDoesNothing) {
    auto save = Make();
    bool announced = false;
    save->onSaveLoaded = [&] { announced = true; };
    save->Load();
    save.reset();
    // at() throws if nothing was scheduled, so the test cannot pass merely because Load asked for
    // no announcement.
    scheduled.at(0).second();
    EXPECT_FALSE(announced);
    EXPECT_EQ(SaveManager::Ins, nullptr);
}

TEST_F(SaveManagerTest, SaveWritesAnEncipheredFileThatLoadsBack) {
    auto save = Make();
    int saved = 0;
    save->onSaved = [&] { ++saved; };
    save->data = gptest::LateGame(5);
    // The argument true stamps the current time into the live record before it is written, which
    // is why the date is checked on save->data and not only in the file.
    ASSERT_TRUE(save->Save(true));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(save->data->saveDate, "2026-12-23 151500");

    Bytes file = gptest::ReadBytes(SavePath());
    // The cipher works in blocks of 16 bytes, so a complete file has a length divisible by 16.
    EXPECT_EQ(file.size() % 16, 0u);
    SaveData plain;
    EXPECT_FALSE(SaveCodec::Decode(file, plain).ok);  // the file is not the bare encoding

    // A second manager with the same folder and key reads the file afresh, so equality proves the
    // round trip through the disk and not just what the first one holds in memory.
    auto again = Loaded();
    EXPECT_EQ(*again->data, *save->data);
    EXPECT_TRUE(Logged(Log(), "Save data = {\"saveDate\":\"2026-12-23 151500\""));
}

TEST_F(SaveManagerTest, SaveWithoutDateKeepsTheRecordsDate) {
    auto save = Make();
    save->data = GameWithEnergy(30);
    save->data->saveDate = "2020-02-03 040506";
    ASSERT_TRUE(save->Save(false));
    EXPECT_EQ(save->data->saveDate, "2020-02-03 040506");
    EXPECT_EQ(Loaded()->data->saveDate, "2020-02-03 040506");
}

TEST_F(SaveManagerTest, EachSaveKeepsThePreviousFileAsBackup) {
    auto save = Make();
    save->data = GameWithEnergy(11);
    ASSERT_TRUE(save->Save(false));
    save->data->energy = 22;
    ASSERT_TRUE(save->Save(false));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"ref.dat", "ref.dat.bak"}));
    SaveCipherSettings s = TestCipher();
    gp::Cipher cipher(s.password, s.salt, s.iv);
    // The backup is opened directly, because Load would prefer ref.dat and never show it. The
    // first save wrote 11 and the second 22, so 11 must now be in ref.dat.bak and 22 in ref.dat.
    auto previous = SaveManager::OpenFileBytes(gptest::ReadBytes(SavePath() + ".bak"), cipher);
    ASSERT_TRUE(previous.has_value());
    EXPECT_EQ(previous->energy, 11);
    EXPECT_EQ(Loaded()->data->energy, 22);
}

// Every way a save file can be unreadable: it is kept aside under a dated name, the previous
// save is loaded in its place, and the log says so in plain words.
TEST_F(SaveManagerTest, UnreadableSaveIsKeptAsideAndThePreviousSaveLoaded) {
    Bytes good = Sealed(GameWithEnergy(77));
    // The expected reason is only the beginning of the logged one, so a case may leave out details
    // that follow, as after "its contents are damaged: ".
    struct Case {
        const char* what;
        Bytes bytes;
        const char* why;
    };
    // The cases fail at successive stages: an empty file, bytes that cannot be deciphered, plain
    // bytes that are no record, and a proper record that lacks its bag. A cut, a wrong key and
    // garbage share one message, since all of them come to light as a failed deciphering.
    const Case cases[] = {
        {"cut short", Bytes(good.begin(), good.begin() + good.size() / 2),
         "it cannot be deciphered (cut short, damaged or written with another key)"},
        {"cut inside a block", Bytes(good.begin(), good.end() - 5),
         "it cannot be deciphered (cut short, damaged or written with another key)"},
        {"empty", {}, "the file is empty"},
        {"another key", Sealed(GameWithEnergy(77), "another-password"),
         "it cannot be deciphered (cut short, damaged or written with another key)"},
        {"garbage", Bytes(64, 0x5A),
         "it cannot be deciphered (cut short, damaged or written with another key)"},
        {"enciphered non-record", SealedRaw({'h', 'e', 'l', 'l', 'o'}), "its contents are damaged: "},
        {"record without a bag", SealedRaw(*gp::Base64::Decode("AQEAAAAGZW5lcmd5ASoAAAAAAAAA")),
         "the record in it has no bag"},
    };
    for (const Case& c : cases) {
        // A folder for each case keeps the listings exact; files kept aside by an earlier case
        // would otherwise appear in them, under the same dated name.
        TestFolder caseDir;
        gptest::WriteBytes(caseDir.File("ref.dat"), c.bytes);
        // The backup holds 11 while the good record behind several of the cases holds 77, so
        // loading 11 can only mean that the backup was used.
        gptest::WriteBytes(caseDir.File("ref.dat.bak"), Sealed(GameWithEnergy(11)));
        gp::Log::StartCapture();
        SaveManager::Services s;
        s.prefs = &prefs;
        s.folder = caseDir.Path();
        s.cipher = TestCipher();
        s.scheduleRealTime = [](float, std::function<void()>) {};
        SaveManager save(s);
        save.Load();
        ASSERT_TRUE(save.data.has_value());
        EXPECT_EQ(save.data->energy, 11) << c.what;  // the previous save, not a new game
        EXPECT_EQ(caseDir.Entries(),
                  (std::vector<std::string>{"ref.dat.bak", "ref.dat.broken-20261223-151500"}))
            << c.what;
        // The unreadable file is renamed with its bytes unchanged, so nothing that might still be
        // recovered from it is lost.
        EXPECT_EQ(gptest::ReadBytes(caseDir.File("ref.dat.broken-20261223-151500")), c.bytes) << c.what;
        auto lines = gp::Log::Captured();
        EXPECT_TRUE(Logged(lines, std::string("The save file ref.dat could not be read: ") + c.why))
            << c.what;
        EXPECT_TRUE(Logged(lines, "It was kept as ref.dat.broken-20261223-151500")) << c.what;
        EXPECT_TRUE(Logged(lines, "Loaded the previous save ref.dat.bak (saved 2026-01-01 080000)"))
            << c.what;
        EXPECT_FALSE(Logged(lines, "new data!!")) << c.what;

        // The next save writes a fresh file; the broken one stays where it was put.
        ASSERT_TRUE(save.Save(true));
        // The broken file had already left ref.dat, so this save found no current file to turn
        // into a backup, and ref.dat.bak is still the older good one.
        EXPECT_EQ(caseDir.Entries(),
                  (std::vector<std::string>{"ref.dat", "ref.dat.bak", "ref.dat.broken-20261223-151500"}));
    }
}

TEST_F(SaveManagerTest, NothingReadableMeansANewGameWithTheBrokenFilesKept) {
    // Both lengths, 48 and 32, are whole numbers of 16-byte blocks, so the files cannot be turned
    // down for their length alone.
    gptest::WriteBytes(SavePath(), Bytes(48, 1));
    gptest::WriteBytes(SavePath() + ".bak", Bytes(32, 2));
    auto save = Loaded();
    EXPECT_EQ(*save->data, SaveManager::NewGameData());
    // The dated ending is added to the full name, .bak included, so the two files kept in the same
    // second do not collide.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"ref.dat.bak.broken-20261223-151500",
                                                       "ref.dat.broken-20261223-151500"}));
    EXPECT_TRUE(Logged(Log(), "The previous save ref.dat.bak could not be read either"));
    EXPECT_TRUE(Logged(Log(),
                       "No save could be read, so a new game is started. The unreadable files are kept as "
                       "ref.dat.broken-20261223-151500, ref.dat.bak.broken-20261223-151500."));
    EXPECT_TRUE(Logged(Log(), "new data!!"));
}

TEST_F(SaveManagerTest, BrokenSaveWithoutBackupStartsANewGameAndKeepsTheFile) {
    Bytes broken = Sealed(GameWithEnergy(5));
    // Takes off exactly one cipher block. The length stays divisible by 16, so the damage has to
    // be noticed in the deciphered end of the data.
    broken.resize(broken.size() - 16);
    gptest::WriteBytes(SavePath(), broken);
    auto save = Loaded();
    EXPECT_EQ(*save->data, SaveManager::NewGameData());
    EXPECT_EQ(gptest::ReadBytes(dir.File("ref.dat.broken-20261223-151500")), broken);
    ASSERT_TRUE(save->Save(true));
    // No ref.dat.bak appears: the broken file was moved away before the save, so there was no
    // previous file to keep.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"ref.dat", "ref.dat.broken-20261223-151500"}));
}

TEST_F(SaveManagerTest, MissingSaveWithABackupLoadsTheBackup) {
    // What a save killed between keeping the backup and renaming the new file leaves behind.
    gptest::WriteBytes(SavePath() + ".bak", Sealed(GameWithEnergy(33)));
    auto save = Loaded();
    EXPECT_EQ(save->data->energy, 33);
    EXPECT_TRUE(Logged(Log(), "No save file ref.dat exists."));
    EXPECT_TRUE(Logged(Log(), "Loaded the previous save ref.dat.bak"));
}

// A child process loads the last good save, changes it and is killed at one step of writing it.
// The next start reads the last good save (or the new one once it is in place), never a new game.
TEST_F(SaveManagerTest, ProcessKilledDuringSaveLeavesTheLastGoodSaveReadable) {
    const gp::AtomicFile::Step steps[] = {
        gp::AtomicFile::Step::TempOpened, gp::AtomicFile::Step::TempHalfWritten,
        gp::AtomicFile::Step::TempSynced, gp::AtomicFile::Step::PreviousKept, gp::AtomicFile::Step::Replaced};
    for (gp::AtomicFile::Step step : steps) {
        TestFolder caseDir;
        gptest::WriteBytes(caseDir.File("ref.dat"), Sealed(GameWithEnergy(11)));
        SaveManager::Services s;
        s.prefs = &prefs;
        s.folder = caseDir.Path();
        s.cipher = TestCipher();
        s.scheduleRealTime = [](float, std::function<void()>) {};

        // The child has its own copy of the memory but shares the folder on disk, so it can die in
        // the middle of a save while the parent lives on to inspect what was left.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveManager save(s);
            save.Load();
            save.data = gptest::LateGame(9);
            save.data->energy = 99;
            // The hook is set after Load and after the record is changed, so it can only stop the
            // writing done by Save. Exit code 42 says that the wanted step was reached; 0 would
            // mean that Save finished without passing it.
            gp::AtomicFile::SetFaultHook([step](gp::AtomicFile::Step reached) {
                if (reached == step) _exit(42);
            });
            save.Save(true);
            // _exit ends the child without running destructors or exit handlers. Returning instead
            // would carry a second copy of the test run onwards, and unwinding would destroy the
            // child's copy of caseDir while the parent still needs the folder.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << static_cast<int>(step);

        gp::Log::StartCapture();
        SaveManager next(s);
        next.Load();
        bool inPlace = step == gp::AtomicFile::Step::Replaced;
        // Only at Replaced is the new record, with energy 99, under the real name. At the four
        // other steps the start must find 11, whether in ref.dat or in the backup.
        EXPECT_EQ(next.data->energy, inPlace ? 99 : 11) << static_cast<int>(step);
        EXPECT_FALSE(Logged(gp::Log::Captured(), "new data!!")) << static_cast<int>(step);
    }
}

// Without a usable key a good save looks no different from a damaged one. The manager must
// therefore neither put the file aside as broken nor write over it, and a new game is played in
// memory only.
TEST_F(SaveManagerTest, UnusableKeySettingsNeverTouchTheSaveFile) {
    Bytes existing = Sealed(GameWithEnergy(44));
    gptest::WriteBytes(SavePath(), existing);
    SaveCipherSettings none;
    auto save = Make("en", none);
    save->Load();
    EXPECT_EQ(*save->data, SaveManager::NewGameData());
    EXPECT_FALSE(save->CanSave());
    EXPECT_FALSE(save->Save(true));
    EXPECT_EQ(gptest::ReadBytes(SavePath()), existing);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"ref.dat"}));
    EXPECT_TRUE(Logged(Log(), "The save file cannot be opened because the save key settings are unusable"));
    EXPECT_TRUE(Logged(Log(), "The game could not be saved"));
}

TEST_F(SaveManagerTest, FailedWriteIsReportedAndNotAnnounced) {
    SaveManager::Services s;
    s.prefs = &prefs;
    // A plain file stands where the folder is expected, so creating the folder fails. No scheduler
    // is supplied, because the record is set directly and Load is not called.
    gptest::WriteText(dir.File("not-a-folder"), "x");
    s.folder = dir.File("not-a-folder");  // a file where the folder should be
    s.cipher = TestCipher();
    SaveManager save(s);
    save.data = GameWithEnergy(1);
    bool saved = false;
    save.onSaved = [&] { saved = true; };
    EXPECT_FALSE(save.Save(true));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logged(Log(), "The game could not be saved: cannot create"));
}

TEST_F(SaveManagerTest, BackupTextGoesThroughTheClipboardAndReadsBack) {
    auto save = Make();
    save->data = gptest::LateGame(6);
    std::string text = save->SaveToString();
    EXPECT_EQ(clipboard.GetText(), text);
    // The text is Base64 over the bare encoding, so a backup can be read by a game with another
    // save key.
    EXPECT_EQ(gp::Base64::Decode(text), SaveCodec::Encode(*save->data));  // not enciphered
    SaveData before = *save->data;
    auto imported = save->LoadFromString(text);
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(*imported, before);
    EXPECT_EQ(*save->data, before);  // the live record is untouched

    // Line breaks added on the way (a messenger wrapping the text) do not matter.
    std::string wrapped = text.substr(0, 60) + "\r\n" + text.substr(60) + "\n";
    EXPECT_TRUE(save->LoadFromString(wrapped).has_value());
}

TEST_F(SaveManagerTest, BackupTextMadeElsewhereImports) {
    // Built by hand from the encoding's description (three fields; the rest are defaults).
    const std::string text =
        "AQMAAAAIc2F2ZURhdGUBETIwMjUtMDUtMDYgMDcwODA5BmVuZXJneQEqAAAAA2JhZwECAAAAAQIAAAAEbmFtZQEDZWdnA251bQED"
        "AAAAAAAAAAEC"
        "AAAABG5hbWUBAANudW0BAQAAAAAAAAAAAAAA";
    auto save = Make();
    auto imported = save->LoadFromString(text);
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(imported->saveDate, "2025-05-06 070809");
    EXPECT_EQ(imported->energy, 42);
    // An empty slot is kept in the list with an empty name and the count 1; it is not dropped
    // while reading.
    EXPECT_EQ(imported->bag, (std::vector<ItemSlotData>{ItemSlotData("egg", 3), ItemSlotData("", 1)}));
    EXPECT_EQ(imported->mainChar, "main");
    EXPECT_EQ(imported->time, TimeData{});
}

TEST_F(SaveManagerTest, TextsThatAreNoBackupGiveNone) {
    auto save = Make();
    const std::string noBag = "AQEAAAAGZW5lcmd5ASoAAAAAAAAA";  // a record with energy only
    std::string bagNone;
    {
        // Here the bag field is present but holds none, whereas noBag lacks the field altogether.
        // Both have to be refused.
        Bytes b = {1, 1, 0, 0, 0, 3, 'b', 'a', 'g', 0, 0, 0, 0, 0};
        bagNone = gp::Base64::Encode(b);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"outside the alphabet", "AQMAAAAI*2F2ZURhdGU="},
        {"not Base64 length", "AQMAA"},
        {"Base64 of text", gp::Base64::Encode(Bytes{'h', 'e', 'l', 'l', 'o'})},
        {"a record without a bag", noBag},
        {"a bag that is none", bagNone},
        {"only whitespace", " \n "},
    };
    for (const auto& [what, text] : cases) EXPECT_FALSE(save->LoadFromString(text).has_value()) << what;
}

TEST_F(SaveManagerTest, CountsAnimalsIntoTheCounters) {
    auto save = Make();
    save->data = SaveManager::NewGameData();
    save->data->chickens["hen_area1"].chicken.resize(4);
    save->data->chickens["hen_area2"].chicken.resize(7);
    for (int type : {0, 1, 1, 2, 3}) save->data->livestock["livestock_area1"].animal.emplace_back(type);
    // The counters start with wrong numbers on purpose. A recount that added to them would give 99
    // + 11 = 110 chickens and 1 + 3 = 4 cows.
    counters = AnimalCounters{99, 1, 0};
    save->GetNumChickens();
    save->GetNumHerbivores();
    EXPECT_EQ(counters.numChicken, 11);
    EXPECT_EQ(counters.numCow, 3);  // rebuilt from the record, never added to an earlier count
    EXPECT_EQ(counters.numGoat, 2);
    save->GetNumHerbivores();  // a second recount (a backup import) gives the same numbers
    EXPECT_EQ(counters.numCow, 3);
    EXPECT_EQ(counters.numGoat, 2);
}

TEST_F(SaveManagerTest, SaveLanguageWritesTheCodeTheWayTheRecordIsWritten) {
    auto save = Make("th");
    ASSERT_TRUE(save->SaveLanguage());
    SaveCipherSettings s = TestCipher();
    // The lang file is enciphered with the same key as the save, so it has to be deciphered before
    // its bytes can be compared.
    auto plain = gp::Cipher(s.password, s.salt, s.iv).Decrypt(gptest::ReadBytes(dir.File("lang")));
    EXPECT_EQ(plain, (Bytes{1, 2, 'T', 'H'}));
}

TEST_F(SaveManagerTest, SaveFlushesThePreferencesFile) {
    gp::Preferences filePrefs(dir.File("prefs.json"));
    SaveManager::Services s;
    s.prefs = &filePrefs;
    s.folder = dir.Path();
    s.cipher = TestCipher();
    SaveManager save(s);
    save.data = GameWithEnergy(3);
    save.SetIsSFX_ON(false);
    save.SaveSFX();
    ASSERT_TRUE(save.Save(false));
    // A second object on the same path knows only what is on disk, so it shows whether Save wrote
    // the preferences out as well as the record.
    gp::Preferences reread(dir.File("prefs.json"));
    EXPECT_EQ(reread.GetInt("SFX", 1), 0);
    EXPECT_EQ(reread.GetInt("rate", 9), 0);
}

TEST(SaveCipherSettings, TheShippedSettingsAreUsable) {
    std::string error;
    auto settings =
        SaveCipherSettings::FromSettingsFile(std::string(GP_SOURCE_CONTENT_DIR) + "/settings.json", &error);
    ASSERT_TRUE(settings.has_value()) << error;
    gp::Cipher cipher(settings->password, settings->salt, settings->iv);
    EXPECT_TRUE(cipher.Valid()) << cipher.Error();
}

TEST(SaveCipherSettings, ReportsWhatIsWrong) {
    // The limits are in hex digits: a salt needs at least 16, which is 8 bytes, and an IV exactly
    // 32, which is 16 bytes. The last case has a salt of the right length whose first two
    // characters are not hex.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "no \"save\" section"},
        {R"({"save": {"password": "p", "salt": "0011223344556677"}})", "save.iv is missing"},
        {R"({"save": {"password": "", "salt": "0011223344556677", "iv": "00112233445566778899aabbccddeeff"}})",
         "save.password is empty"},
        {R"({"save": {"password": "p", "salt": "0011", "iv": "00112233445566778899aabbccddeeff"}})",
         "save.salt must be at least 16"},
        {R"({"save": {"password": "p", "salt": "0011223344556677", "iv": "0011"}})",
         "save.iv must be exactly 32"},
        {R"({"save": {"password": "p", "salt": "zz11223344556677", "iv": "00112233445566778899aabbccddeeff"}})",
         "save.salt must be"},
    };
    for (const auto& [json, why] : cases) {
        std::string error;
        EXPECT_FALSE(SaveCipherSettings::FromJson(nlohmann::json::parse(json), &error).has_value()) << json;
        EXPECT_NE(error.find(why), std::string::npos) << json << " -> " << error;
    }
}
