// Start-up cost of the sound: rendering every shipped recipe, and the pieces that dominate it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/audio/MusicComposer.h"
#include "platform/audio/Synth.h"
#include "platform/system/Log.h"

namespace {
const std::string kContent = GP_SOURCE_CONTENT_DIR;

// A missing or malformed file makes the parser throw, so a wrong path stops the run instead of
// timing an empty recipe.
nlohmann::json Recipe(const std::string& relative) {
    std::ifstream in(kContent + "/audio/" + relative);
    return nlohmann::json::parse(in);
}
}  // namespace

// Everything the game renders at start-up (no device).
static void BM_AudioInitAllRecipes(benchmark::State& state) {
    // Quiet for the loop only; the log is switched back on below for the benchmarks that follow in
    // this process.
    gp::Log::SetQuiet(true);
    for (auto _ : state) {
        // A new manager for each pass makes Init start from a fresh object; its construction and
        // destruction count in the time too.
        gp::AudioManager audio;
        audio.Init(false, kContent);
        benchmark::DoNotOptimize(audio.Names(gp::SoundSet::Sfx).size());
    }
    gp::Log::SetQuiet(false);
}
BENCHMARK(BM_AudioInitAllRecipes)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_AudioRenderTrack(benchmark::State& state, const char* file) {
    // Read and parsed once before the loop, so the figure holds building the composer and
    // rendering, without file access or JSON parsing.
    const nlohmann::json recipe = Recipe(file);
    for (auto _ : state) benchmark::DoNotOptimize(gp::MusicComposer(recipe).Render().Frames());
}
BENCHMARK_CAPTURE(BM_AudioRenderTrack, day, "music/day.json")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AudioRenderTrack, night, "music/night.json")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_AudioRenderTrack, nature, "ambience/nature.json")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

static void BM_AudioRenderEffect(benchmark::State& state, const char* file) {
    const nlohmann::json recipe = Recipe(file);
    // The synth is rebuilt on each pass; using the frame count keeps the compiler from dropping
    // the render.
    for (auto _ : state) benchmark::DoNotOptimize(gp::Synth(recipe).RenderEffect().Frames());
}
// With no fixed iteration count, the library repeats the effect until it has run long enough to
// measure.
BENCHMARK_CAPTURE(BM_AudioRenderEffect, click, "sfx/click.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AudioRenderEffect, questcomplete, "sfx/questcomplete.json")
    ->Unit(benchmark::kMillisecond);
