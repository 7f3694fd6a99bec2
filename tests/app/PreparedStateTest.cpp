// The --state option: a prepared game record laid over a new game, written as the data
// folder's save and loaded by the real game; bad files are refused with a message naming them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CommandLine.h"
#include "app/GreenpatchGame.h"
#include "app/PreparedState.h"
#include "game/core/SaveManager.h"
#include "platform/storage/Paths.h"
#include "support/GameDriver.h"

namespace {

// A fresh folder removed at the end of the test.
struct Folder {
    // Empty when the folder could not be created.
    std::string path;
    Folder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and
        // pattern holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "gp-state-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Folder() {
        // The overload taking an error code reports a failed removal through it, where the other
        // one would throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Writes the text and returns the full path. A file of the same name is overwritten, which the
    // damaged-save test relies on to replace ref.dat.
    std::string File(const std::string& name, const std::string& text) const {
        std::string file = path + "/" + name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

std::string Settings() {
    return gp::Paths::Join(gp::Paths::ContentDir(), "settings.json");
}

// A missing file reads as an empty string, so tests that keep bytes for a later comparison first
// assert that they are not empty.
std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PreparedState, TheOptionTakesAFileName) {
    std::string error;
    gp::AppOptions o = gp::CommandLine::Parse({"--headless", "--state", "week.json"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(o.state, "week.json");
    // Three ways to leave out the name: nothing after the option, an empty value, and another
    // option where the name should be.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--state"}, {"--state", ""}, {"--state", "--headless"}}) {
        gp::CommandLine::Parse(args, error);
        EXPECT_NE(error, "") << args.size();
    }
}

// Lays a partial record over a new game. Plain values and lists come out as given, while objects
// such as tool_data gain or change only the keys named.
TEST(PreparedState, FieldsGivenReplaceANewGamesAndObjectsMergeKeyByKey) {
    game::SaveData d;
    std::string error;
    ASSERT_TRUE(gp::PreparedState::FromText(R"({
        "energy": 55,
        "time": {"time": 9, "day": 4},
        "unlocked_tool": ["hammer", "sickle", "axe", "hoe", "wateringcan"],
        "tool_data": {"hoe": {"use": 1.0, "level": 1}, "wateringcan": {"use": 0.5, "level": 2}},
        "plots": {"plot1": {"digged": true}}
    })",
                                            d, error))
        << error;
    // The expected values come from a second new game, so the test holds whatever a new game
    // starts with.
    const game::SaveData fresh = game::SaveManager::NewGameData();
    EXPECT_EQ(d.energy, 55);
    EXPECT_EQ(d.time.time, 9);
    EXPECT_EQ(d.time.day, 4);
    EXPECT_EQ(d.unlocked_tool, (std::vector<std::string>{"hammer", "sickle", "axe", "hoe", "wateringcan"}));
    // The new game's tools stay and the two new ones are added.
    ASSERT_EQ(d.tool_data.size(), fresh.tool_data.size() + 2);
    // wateringcan is given use 0.5 and level 2, unlike hoe's 1.0 and 1, so values mixed up between
    // the two added tools would show.
    EXPECT_FLOAT_EQ(d.tool_data["wateringcan"].use, 0.5f);
    EXPECT_EQ(d.tool_data["wateringcan"].level, 2);
    for (const auto& [name, tool] : fresh.tool_data) EXPECT_EQ(d.tool_data[name], tool) << name;
    // A plot given in part takes the record's defaults for the rest.
    ASSERT_EQ(d.plots.count("plot1"), 1u);
    // Looking up with [] adds a missing key, which is why the count is asserted before this line.
    EXPECT_TRUE(d.plots["plot1"].digged);
    EXPECT_EQ(d.plots["plot1"].vegName, "");
    // What was not given is the new game's.
    EXPECT_EQ(d.bag, fresh.bag);
    EXPECT_EQ(d.unlocked_places, fresh.unlocked_places);
    EXPECT_EQ(d.people, fresh.people);
}

TEST(PreparedState, BadFilesAreRefusedWithAMessageNamingTheFileAndTheFault) {
    Folder folder;
    struct Case {
        const char* what;
        std::string file;
        const char* says;
    };
    // Each file fails at a different stage: finding it, reading it, parsing it, checking its outer
    // shape, then its field names and types. The last case passes the folder's own path, which
    // exists but is not a file.
    const std::vector<Case> cases = {
        {"missing", folder.path + "/nothing.json", "does not exist"},
        {"not JSON", folder.File("a.json", "{\"energy\": 5,"), "not valid JSON"},
        {"not an object", folder.File("b.json", "[1, 2]"), "one JSON object"},
        {"unknown field", folder.File("c.json", "{\"enrgy\": 5}"), "enrgy"},
        {"wrong type", folder.File("d.json", "{\"time\": {\"day\": \"monday\"}}"), "day"},
        {"a folder", folder.path, "cannot be read"},
    };
    for (const Case& c : cases) {
        game::SaveData d;
        // A marker that none of the files contains; if a refused file had been partly copied into
        // the record, the check below would see it change.
        d.energy = 12345;
        std::string error;
        EXPECT_FALSE(gp::PreparedState::Read(c.file, d, error)) << c.what;
        EXPECT_NE(error.find(c.file), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(d.energy, 12345) << c.what;  // untouched
    }
    // Nothing was written for a refused file.
    std::string error;
    EXPECT_FALSE(gp::PreparedState::Prepare(folder.path + "/nothing.json", folder.path, Settings(), error));
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/ref.dat"));
}

// Prepares three games in one folder. Each later call must move the save it finds to a free name
// before writing its own, so neither the first save nor the second is overwritten.
TEST(PreparedState, AnEarlierSaveIsKeptAsideNeverLost) {
    Folder folder;
    std::string error;
    const std::string first = folder.File("first.json", R"({"energy": 11})");
    const std::string second = folder.File("second.json", R"({"energy": 22})");
    ASSERT_TRUE(gp::PreparedState::Prepare(first, folder.path, Settings(), error)) << error;
    // The save made from energy 11, kept as bytes so that the copy set aside can be compared
    // exactly.
    const std::string earlier = Bytes(folder.path + "/ref.dat");
    ASSERT_FALSE(earlier.empty());
    ASSERT_TRUE(gp::PreparedState::Prepare(second, folder.path, Settings(), error)) << error;
    EXPECT_EQ(Bytes(folder.path + "/" + gp::PreparedState::kKeptSaveName), earlier);
    // The new ref.dat comes from energy 22, so equal bytes would mean the second record was never
    // written.
    EXPECT_NE(Bytes(folder.path + "/ref.dat"), earlier);
    // A third time the first copy stays and the next one gets a numbered name.
    ASSERT_TRUE(gp::PreparedState::Prepare(first, folder.path, Settings(), error)) << error;
    // The plain kept name still holds the save from energy 11; the one from energy 22 has to go
    // under the name ending in -2.
    EXPECT_EQ(Bytes(folder.path + "/" + gp::PreparedState::kKeptSaveName), earlier);
    EXPECT_TRUE(std::filesystem::exists(folder.path + "/" + gp::PreparedState::kKeptSaveName + "-2"));
}

TEST(PreparedState, AFileNestedTensOfThousandsDeepIsRefusedWithAMessage) {
    Folder folder;
    const int levels = 50000;
    // The brackets balance, 50000 opening and 50000 closing, so the text is valid JSON and only
    // its depth can be the reason for refusal. Code that recurses once per level could run out of
    // stack on it.
    const std::string deep =
        folder.File("deep.json", "{\"people\": " + std::string(levels, '[') + std::string(levels, ']') + "}");
    game::SaveData d;
    std::string error;
    EXPECT_FALSE(gp::PreparedState::Read(deep, d, error));
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
    // A real record's nesting is far from the limit.
    const std::string fine = folder.File("fine.json", R"({"people": {"engineer": {"quest_random_data": [{"indSet": 1}]}}})");
    // This record is five levels deep: the outer object, people, engineer, the list and the object
    // inside it.
    EXPECT_TRUE(gp::PreparedState::Read(fine, d, error)) << error;
}

// A prepared game over a damaged save must not push that damaged file over the previous save,
// which may be the player's last good one.
TEST(PreparedState, ADamagedSaveNeverReplacesTheGoodPreviousSave) {
    Folder folder;
    std::string error;
    ASSERT_TRUE(gp::PreparedState::Prepare(folder.File("a.json", R"({"energy": 11})"), folder.path, Settings(), error))
        << error;
    ASSERT_TRUE(gp::PreparedState::Prepare(folder.File("b.json", R"({"energy": 22})"), folder.path, Settings(), error))
        << error;
    // Two saves have been written by now, so a backup must exist; its bytes are what the third
    // call has to leave alone.
    const std::string goodBackup = Bytes(folder.path + "/ref.dat.bak");
    ASSERT_FALSE(goodBackup.empty());
    // Overwrites the current save in place, leaving the backup beside it as it was.
    folder.File("ref.dat", "damaged bytes, not a save");
    ASSERT_TRUE(gp::PreparedState::Prepare(folder.File("c.json", R"({"energy": 33})"), folder.path, Settings(), error))
        << error;
    EXPECT_EQ(Bytes(folder.path + "/ref.dat.bak"), goodBackup);
    // The search goes by content instead of by name, because the name a kept file gets depends on
    // which ones are already taken.
    bool damagedKept = false;
    for (const auto& e : std::filesystem::directory_iterator(folder.path))
        damagedKept = damagedKept || Bytes(e.path().string()) == "damaged bytes, not a save";
    EXPECT_TRUE(damagedKept) << "the damaged file is kept aside, not deleted";
}

TEST(PreparedState, UnreadableSaveSettingsAreReportedAndNothingIsWritten) {
    Folder folder;
    const std::string settings = folder.File("settings.json", R"({"save": {"password": ""}})");
    game::SaveData d = game::SaveManager::NewGameData();
    std::string error;
    // Install is called directly with a complete new game, so the record itself gives no cause for
    // refusal and the message has to be about the settings.
    EXPECT_FALSE(gp::PreparedState::Install(d, folder.path, settings, error));
    EXPECT_NE(error.find("save settings"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/ref.dat"));
}

TEST(PreparedState, TheGameStartsFromThePreparedRecord) {
    Folder folder;
    std::string error;
    const std::string file = folder.File("week.json", R"({
        "energy": 42,
        "time": {"time": 15, "day": 3},
        "unlocked_tool": ["hammer", "sickle", "axe", "hoe", "wateringcan"],
        "tool_data": {"hoe": {"use": 1.0, "level": 1}, "wateringcan": {"use": 1.0, "level": 1}}
    })");
    // The data subfolder does not exist yet, so Prepare has to create it. It must run before the
    // driver below, because the game loads its save while starting.
    ASSERT_TRUE(gp::PreparedState::Prepare(file, folder.path + "/data", Settings(), error)) << error;

    gp::GreenpatchGame hooks;
    auto options = gptest::GameDriver::Options::Game(hooks);
    // Without this the game would not look in the folder that Prepare has just filled.
    options.dataDir = folder.path + "/data";
    gptest::GameDriver driver(options);
    ASSERT_TRUE(driver.ok()) << driver.error();
    // Long enough for the game to come up, yet short enough for the clock to still read 15 below.
    driver.wait(0.7f);
    EXPECT_EQ(driver.state("/energy"), 42);
    EXPECT_EQ(driver.state("/time/day"), 3);
    EXPECT_EQ(driver.state("/time/time"), 15);
    // List positions count from 0, so 4 is the fifth and last tool given.
    EXPECT_EQ(driver.state("/unlocked_tool/4"), "wateringcan");
    EXPECT_TRUE(driver.state("/tool_data").contains("hoe"));
}

}  // namespace
