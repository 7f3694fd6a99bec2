// Start-up and memory of the whole game, as separate processes, measured the same way each time:
//   BM_FirstFrameWindow / BM_FirstFrameHeadless: from starting `greenpatch` to its first frame
//     shown (the script runner prints its first line after one frame has been presented), with
//     the time of the bare SDL2 program (bench/bare_sdl) in the same iterations and their ratio.
//     The window uses SDL's video driver of the environment (an X display such as Xvfb, or
//     SDL_VIDEODRIVER=dummy). A fresh data folder each run: nothing cached from an earlier start.
//   BM_FirstFrameWindowCached / BM_FirstFrameHeadlessCached: the same with the cache folder of
//     an earlier start kept (its rendered sounds and large rasterised pictures).
//   BM_MemoryVillage1080: peak resident memory, headless at 1920x1080, of a late game that walks
//     into every place by the map once, and of one that walks the round twice; their ratio shows
//     whether travel grows the memory.
// GP_BENCH_GAME=/path/to/greenpatch measures another build of the game against the same yardstick.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LateVillage.h"
#include "app/PreparedState.h"
#include "platform/storage/Paths.h"
#include "platform/system/Log.h"

namespace {
namespace fs = std::filesystem;

// The game measured: GP_BENCH_GAME names another build of it (an older one, to compare).
std::string GameExe() {
    const char* other = getenv("GP_BENCH_GAME");
    return other && *other ? other : GP_GREENPATCH_EXE;
}

struct Run {
    double firstLineMs = -1;  // -1: no line came
    double peakMb = 0;
    int exitCode = -1;
};

// Starts the program, times its first line of output, lets it finish and reads its peak memory.
Run Spawn(const std::vector<std::string>& args) {
    Run run;
    int out[2];
    if (pipe(out) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        if (run.firstLineMs < 0 && std::memchr(buf, '\n', size_t(n)))
            run.firstLineMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMb = usage.ru_maxrss / 1024.0;
    return run;
}

struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "gp-bench-start-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string File(const std::string& name, const std::string& text) const {
        std::string file = path + "/" + name;
        std::ofstream(file) << text;
        return file;
    }
};

// One frame, then quit.
const char* kFirstFrameScript = "wait 0.016\nquit\n";

void FirstFrame(benchmark::State& state, bool headless, bool keepCache) {
    TempFolder dir;
    const std::string script = dir.File("first-frame.txt", kFirstFrameScript);
    double gameMs = 0, bareMs = 0;
    int n = 0;
    if (keepCache) {
        // One start beforehand fills the sound cache of this data folder.
        std::vector<std::string> warm = {GameExe(), "--data-dir", dir.path + "/data", "--script",
                                         dir.File("warm.txt", "wait 3\nquit\n")};
        if (headless) warm.insert(warm.begin() + 1, "--headless");
        Spawn(warm);
    }
    for (auto _ : state) {
        std::string data = dir.path + "/data";
        if (!keepCache) {
            std::error_code ec;
            fs::remove_all(data, ec);
        }
        std::vector<std::string> game = {GameExe(), "--data-dir", data, "--script", script};
        if (headless) game.insert(game.begin() + 1, "--headless");
        Run g = Spawn(game);
        Run b = Spawn(headless ? std::vector<std::string>{GP_BARE_SDL_EXE, "--headless"}
                               : std::vector<std::string>{GP_BARE_SDL_EXE});
        if (g.firstLineMs < 0 || b.firstLineMs < 0 || g.exitCode != 0) {
            state.SkipWithError("a program did not show its first frame (is there a display, or SDL_VIDEODRIVER=dummy?)");
            return;
        }
        state.SetIterationTime(g.firstLineMs / 1000.0);
        gameMs += g.firstLineMs;
        bareMs += b.firstLineMs;
        ++n;
    }
    if (n == 0) return;
    state.counters["game_ms"] = gameMs / n;
    state.counters["bare_sdl_ms"] = bareMs / n;
    state.counters["ratio"] = gameMs / bareMs;
}

void BM_FirstFrameWindow(benchmark::State& state) {
    FirstFrame(state, false, false);
}
void BM_FirstFrameWindowCached(benchmark::State& state) {
    FirstFrame(state, false, true);
}
void BM_FirstFrameHeadless(benchmark::State& state) {
    FirstFrame(state, true, false);
}
void BM_FirstFrameHeadlessCached(benchmark::State& state) {
    FirstFrame(state, true, true);
}
BENCHMARK(BM_FirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_FirstFrameWindowCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_FirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_FirstFrameHeadlessCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// The title's start into the house, then every place by the map, `rounds` times.
std::string VillageWalk(int rounds) {
    std::string s = "seed 1\nprefs set tut 1\nwait 1.2\ntap Canvas/StartButton\nwait 1.5\ntap door\nwait 1.5\n";
    const char* places[] = {"Home",      "Engineer", "Farm",       "Livestock",  "Lakehouse",
                            "FlowerShop", "Farmhouse", "MarketUp", "MarketDown", "Activities"};
    for (int r = 0; r < rounds; ++r) {
        for (const char* p : places) {
            s += "tap ~/GameManager/MainCanvas/Menu/Map\nwait 0.5\n";
            s += std::string("tap ~/GameManager/MainCanvas/MapPanel/Frame/Bg/") + p + "\nwait 1.5\n";
        }
    }
    return s + "quit\n";
}

void BM_MemoryVillage1080(benchmark::State& state) {
    gp::Log::SetQuiet(true);
    double once = 0, twice = 0;
    for (auto _ : state) {
        double peak[2] = {0, 0};
        for (int rounds = 1; rounds <= 2; ++rounds) {
            TempFolder dir;
            std::string error;
            if (!gp::PreparedState::Install(benchvillage::VillageLateGame(), dir.path + "/data",
                                            gp::Paths::Join(gp::Paths::ContentDir(), "settings.json"), error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            const std::string script = dir.File("walk.txt", VillageWalk(rounds));
            Run r = Spawn({GameExe(), "--headless", "--size", "1920x1080", "--data-dir", dir.path + "/data",
                           "--script", script});
            if (r.exitCode != 0) {
                state.SkipWithError("the walk through the village failed (a map path may have changed)");
                return;
            }
            peak[rounds - 1] = r.peakMb;
        }
        once = peak[0];
        twice = peak[1];
    }
    gp::Log::SetQuiet(false);
    state.counters["peak_mb_once"] = once;
    state.counters["peak_mb_twice"] = twice;
    state.counters["growth_ratio"] = once > 0 ? twice / once : 0;
}
BENCHMARK(BM_MemoryVillage1080)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
