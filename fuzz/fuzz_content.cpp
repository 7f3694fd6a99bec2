// Feeds arbitrary text to the content loaders: the first byte picks what the rest is, a scene
// (built in check-only mode, as --check-content does) or one file of the content database laid
// in a copy of the shipped tables. Bad content must give content errors, never a crash.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/Database.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace fs = std::filesystem;

namespace {
// A private copy of the shipped database and an empty scene folder, made once per run.
const fs::path& Work() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "gp-fuzz-content-XXXXXX").string();
        fs::path dir = mkdtemp(pattern.data());
        fs::copy(fs::path(GP_SOURCE_CONTENT_DIR) / "db", dir / "db", fs::copy_options::recursive);
        fs::create_directories(dir / "scenes");
        return dir;
    }();
    return root;
}

const char* const kTables[] = {"database.json", "items.json", "messages.json", "people/engineer.json"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    gp::Log::SetQuiet(true);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int pick = data[0] % 5;
    if (pick == 0) {
        std::ofstream(Work() / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc) << text;
        gp::World world(Work().string());
        world.SetCheckOnly(true);
        world.LoadSceneNow("Fuzz");
        return 0;
    }
    const fs::path table = Work() / "db" / kTables[pick - 1];
    const fs::path original = fs::path(GP_SOURCE_CONTENT_DIR) / "db" / kTables[pick - 1];
    std::ofstream(table, std::ios::binary | std::ios::trunc) << text;
    {
        game::Database db;
        db.Load((Work() / "db").string());
    }
    fs::copy_file(original, table, fs::copy_options::overwrite_existing);
    return 0;
}
