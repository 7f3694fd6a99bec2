// Speed of the save encoding and of the whole save path: encode and decode of a new game and of
// a late game, a plain memcpy of the same bytes for scale, and Save(true) with the cipher and
// the atomic write into a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/core/SampleStates.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveManager.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"

namespace {

// Built on the first call and kept until exit, because the library may enter a benchmark several
// times while it settles the iteration count; later entries get the same record.
const game::SaveData& NewGame() {
    static const game::SaveData d = game::SaveManager::NewGameData();
    return d;
}
const game::SaveData& LateGame() {
    static const game::SaveData d = gptest::LateGame();
    return d;
}

// The vector is allocated and freed inside the loop, so both count as encoding cost. The record is
// const, so the size from the last pass stands for each one: 1000 passes of 2000 bytes report
// 2,000,000 bytes processed.
void Encode(benchmark::State& state, const game::SaveData& d) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> out = game::SaveCodec::Encode(d);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The input is encoded once, untimed. Each pass decodes into a new record, so nothing carries over
// from the pass before, and building and destroying that record is timed.
void Decode(benchmark::State& state, const game::SaveData& d) {
    const std::vector<std::uint8_t> in = game::SaveCodec::Encode(d);
    for (auto _ : state) {
        game::SaveData out;
        bool ok = game::SaveCodec::Decode(in, out).ok;
        if (!ok) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.energy);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

void Memcpy(benchmark::State& state, const game::SaveData& d) {
    const std::vector<std::uint8_t> in = game::SaveCodec::Encode(d);
    // Sized before the loop, so the copy is timed without any allocation.
    std::vector<std::uint8_t> out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        // Makes the compiler treat the copied bytes as read, so the memcpy can't be removed.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

// A throw-away data folder for the whole-save benchmarks.
struct TempFolder {
    std::string path;
    TempFolder() {
        // mkdtemp overwrites the six X characters in the string's own buffer, so after success the
        // pattern holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "gp-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The services keep a pointer to the preferences, so the caller's object must outlive the manager
// built from them.
game::SaveManager::Services BenchServices(gp::Preferences& prefs, const std::string& folder) {
    game::SaveManager::Services s;
    s.prefs = &prefs;
    s.folder = folder;
    s.systemLanguage = "en";
    // Drops the callback it is given, so work scheduled through it never runs during a benchmark.
    s.scheduleRealTime = [](float, std::function<void()>) {};
    // Fixed values, so managers from separate calls share one key setup; LoadFromFile relies on
    // this to read what its writer saved.
    s.cipher.password = "bench-password";
    s.cipher.salt = std::vector<std::uint8_t>(16, 0x5A);
    s.cipher.iv = std::vector<std::uint8_t>(16, 0xA5);
    return s;
}

void SaveWithDate(benchmark::State& state, const game::SaveData& d) {
    gp::Log::SetQuiet(true);
    // Folder, preferences, then manager: destruction runs in reverse, so the manager goes first
    // and the folder is deleted last.
    TempFolder folder;
    gp::Preferences prefs;
    game::SaveManager save(BenchServices(prefs, folder.path));
    save.data = d;
    std::size_t fileBytes = 0;
    for (auto _ : state) {
        if (!save.Save(true)) state.SkipWithError("save failed");
    }
    // Read after the loop, outside the timing. The rate therefore counts bytes of the finished
    // file, not of the plain encoding.
    fileBytes = std::filesystem::file_size(save.SavePath());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
}

void LoadFromFile(benchmark::State& state, const game::SaveData& d) {
    gp::Log::SetQuiet(true);
    TempFolder folder;
    gp::Preferences prefs;
    {
        // The writer lives in its own scope and is gone before timing starts, so the loads work
        // from the file it left.
        game::SaveManager writer(BenchServices(prefs, folder.path));
        writer.data = d;
        writer.Save(false);
    }
    for (auto _ : state) {
        // Each pass pays for a new manager and its services as well as the load, so no record is
        // left over from an earlier pass.
        game::SaveManager save(BenchServices(prefs, folder.path));
        save.Load();
        benchmark::DoNotOptimize(save.data->energy);
    }
}

}  // namespace

// Encode, Decode and Memcpy run on the same record, so their byte rates can be compared directly.
BENCHMARK_CAPTURE(Encode, new_game, NewGame());
BENCHMARK_CAPTURE(Decode, new_game, NewGame());
BENCHMARK_CAPTURE(Memcpy, new_game, NewGame());
BENCHMARK_CAPTURE(Encode, late_game, LateGame());
BENCHMARK_CAPTURE(Decode, late_game, LateGame());
BENCHMARK_CAPTURE(Memcpy, late_game, LateGame());
BENCHMARK_CAPTURE(SaveWithDate, new_game, NewGame())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveWithDate, late_game, LateGame())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadFromFile, late_game, LateGame())->Unit(benchmark::kMicrosecond);
