// Drawing and start-up costs of the engine.
//   BM_Frame500Engine / BM_Frame500Bare: 500 sprites on a 1920x1080 software surface, through
//     the scene renderer, and as a bare SDL2 loop copying the same 500 textures to the same
//     rectangles; BM_Frame500Ratio runs both in turn and reports engine / bare.
//   BM_Update2000Objects500Tweens: one frame of the world without drawing.
//   BM_StartupHeadless / BM_StartupWindow (+Cached): the real game, in this process, from
//     nothing to its first title frame drawn, headless and windowed (the windowed ones need a
//     display: run under `xvfb-run -a`), with a fresh data folder each time and with the one of
//     an earlier start kept; BM_StartupBareHeadless / BM_StartupBareWindow: a bare SDL2 program
//     that starts and draws one frame, the yardstick. (bench_startup.cpp times the same as
//     separate processes, loading of the libraries included.)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GreenpatchGame.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/MediaLibraries.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/Paths.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kW = 1920, kH = 1080, kSprites = 500;

const char* kSpriteNames[] = {"item/cabbage", "item/carrot", "item/carp", "item/animal_food", "item/catfish"};

// A 1920x1080 software surface with the engine's drawing services and a world of 500 sprites.
struct FrameScene {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<gp::SpriteCache> sprites;
    std::unique_ptr<gp::FontLibrary> fonts;
    std::unique_ptr<gp::TextRenderer> texts;
    std::unique_ptr<gp::SceneRenderer> scene;
    std::unique_ptr<gp::World> world;
    struct Bare {
        SDL_Texture* tex;
        SDL_FRect dst;
    };
    std::vector<Bare> bare;

    FrameScene() {
        SDL_Init(0);
        gp::media::Fonts().Init();
        gp::Log::SetQuiet(true);
        gp::Screen::SetSize(kW, kH);
        gp::RegisterPlatformComponents();
        std::string content = gp::Paths::ContentDir();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        sprites = std::make_unique<gp::SpriteCache>(renderer, content);
        fonts = std::make_unique<gp::FontLibrary>(content);
        texts = std::make_unique<gp::TextRenderer>(renderer, *fonts);
        scene = std::make_unique<gp::SceneRenderer>(renderer, *sprites, *texts);
        world = std::make_unique<gp::World>(content);
        world->CreateObject("Camera")->AddComponent<gp::Camera>()->orthographicSize = 5.4f;
        gp::Random rnd(42);
        for (int i = 0; i < kSprites; ++i) {
            gp::SceneObject* o = world->CreateObject("S" + std::to_string(i));
            o->localPosition = {rnd.Range(-9.0f, 9.0f), rnd.Range(-5.0f, 5.0f)};
            auto* sr = o->AddComponent<gp::SpriteRenderer>();
            sr->sprite = kSpriteNames[i % 5];
            sr->size = {1, 1};
            sr->sortingOrder = rnd.Range(0, 10);
        }
        scene->Draw(*world);  // rasterises the sprites once
        SDL_RenderPresent(renderer);
        // The bare loop draws the very textures the engine drew, at the same places.
        gp::CameraView view = gp::Camera::MainView(*world);
        for (auto* sr : world->FindAll<gp::SpriteRenderer>()) {
            float px = view.pixelsPerUnit();
            auto t = sprites->Get(sr->sprite, px, px);
            gp::Vec2 c = view.WorldToScreen(sr->object().position());
            bare.push_back({t.texture, {c.x - px / 2, c.y - px / 2, px, px}});
        }
    }
    ~FrameScene() {
        world.reset();
        scene.reset();
        texts.reset();
        fonts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        gp::Screen::SetSize(1280, 720);
        gp::Log::SetQuiet(false);
    }
    void DrawEngine() {
        scene->Draw(*world);
        SDL_RenderPresent(renderer);
    }
    void DrawBare() {
        SDL_SetRenderDrawColor(renderer, 135, 190, 235, 255);
        SDL_RenderClear(renderer);
        for (auto& b : bare) {
            SDL_SetTextureColorMod(b.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(b.tex, 255);
            SDL_RenderCopyF(renderer, b.tex, nullptr, &b.dst);
        }
        SDL_RenderPresent(renderer);
    }
};

void BM_Frame500Engine(benchmark::State& state) {
    FrameScene s;
    for (auto _ : state) s.DrawEngine();
}
BENCHMARK(BM_Frame500Engine)->Unit(benchmark::kMillisecond);

void BM_Frame500Bare(benchmark::State& state) {
    FrameScene s;
    for (auto _ : state) s.DrawBare();
}
BENCHMARK(BM_Frame500Bare)->Unit(benchmark::kMillisecond);

void BM_Frame500Ratio(benchmark::State& state) {
    FrameScene s;
    double engine = 0, bare = 0;
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = clock::now();
        s.DrawEngine();
        auto t1 = clock::now();
        s.DrawBare();
        auto t2 = clock::now();
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
        bare += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / n;
    state.counters["bare_ms"] = bare / n;
    state.counters["ratio"] = bare > 0 ? engine / bare : 0;
}
BENCHMARK(BM_Frame500Ratio)->Unit(benchmark::kMillisecond);

// A component that does a little work every frame, like a game component would.
class Spinner : public gp::Component {
    GP_COMPONENT(Spinner)
  public:
    void Update(float dt) override { object().localRotation += 30 * dt; }
};

void BM_Update2000Objects500Tweens(benchmark::State& state) {
    gp::Log::SetQuiet(true);
    gp::World world(".");
    std::vector<gp::SceneObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        gp::SceneObject* o = world.CreateObject("O" + std::to_string(i));
        o->AddComponent<Spinner>();
        objects.push_back(o);
    }
    for (int i = 0; i < 500; ++i)
        world.tweens().Move(objects[i], {5, 5}, 1.0f).SetLoops(-1, gp::LoopType::Yoyo);
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    gp::Log::SetQuiet(false);
}
BENCHMARK(BM_Update2000Objects500Tweens)->Unit(benchmark::kMicrosecond);

// The real game (its own hooks, as main() starts it) from nothing to its first title frame drawn,
// then closed again. Cold: a fresh data folder for every start, so nothing of an earlier start
// is kept (the sounds a window renders, the large pictures the sprite cache keeps on disk).
// Cached: the data folder of an earlier start (one start beforehand that ran a few seconds).
// Every start runs in this one process, so what a process keeps once (the picture and font
// libraries, opened by the first start) is not in the figures after the first iteration.
void Startup(benchmark::State& state, bool headless, bool cached, bool audio = true) {
    gp::Log::SetQuiet(true);
    const auto data = std::filesystem::temp_directory_path() / "gp-bench-startup";
    std::filesystem::remove_all(data);
    auto options = [&] {
        gp::AppOptions o;
        o.headless = headless;
        o.dataDir = data.string();
        o.audio = audio;
        return o;
    };
    if (cached) {
        gp::GreenpatchGame hooks;
        gp::Application warm(options(), &hooks);
        std::string error;
        if (!warm.Init(error)) {
            state.SkipWithError(("cannot start: " + error).c_str());
            std::filesystem::remove_all(data);
            gp::Log::SetQuiet(false);
            return;
        }
        for (int frame = 0; frame < 180; ++frame) warm.Frame();
        warm.Shutdown();
    }
    for (auto _ : state) {
        if (!cached) std::filesystem::remove_all(data);
        using clock = std::chrono::steady_clock;
        auto t0 = clock::now();
        gp::GreenpatchGame hooks;
        gp::Application app(options(), &hooks);
        std::string error;
        if (!app.Init(error)) {
            state.SkipWithError(("cannot start: " + error).c_str());
            break;
        }
        app.Frame();
        auto t1 = clock::now();
        app.Shutdown();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    std::filesystem::remove_all(data);
    gp::Log::SetQuiet(false);
}

void BM_StartupHeadless(benchmark::State& state) {
    Startup(state, true, false);
}
BENCHMARK(BM_StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupHeadlessCached(benchmark::State& state) {
    Startup(state, true, true);
}
BENCHMARK(BM_StartupHeadlessCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The cached start without the sound recipes read or rendered: what the sound costs the start.
void BM_StartupHeadlessNoSound(benchmark::State& state) {
    Startup(state, true, true, false);
}
BENCHMARK(BM_StartupHeadlessNoSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupWindow(benchmark::State& state) {
    Startup(state, false, false);
}
BENCHMARK(BM_StartupWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupWindowCached(benchmark::State& state) {
    Startup(state, false, true);
}
BENCHMARK(BM_StartupWindowCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A bare SDL2 program: start SDL, open the drawing surface, draw and show one frame.
void BareStartup(benchmark::State& state, bool window) {
    for (auto _ : state) {
        using clock = std::chrono::steady_clock;
        auto t0 = clock::now();
        SDL_Surface* surface = nullptr;
        SDL_Window* win = nullptr;
        SDL_Renderer* r = nullptr;
        if (window) {
            if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
                !(win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                         0))) {
                state.SkipWithError("no display (run under xvfb-run -a)");
                SDL_Quit();
                break;
            }
            r = SDL_CreateRenderer(win, -1, 0);
        } else {
            SDL_Init(0);
            surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
            r = SDL_CreateSoftwareRenderer(surface);
        }
        SDL_SetRenderDrawColor(r, 135, 190, 235, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        auto t1 = clock::now();
        SDL_DestroyRenderer(r);
        if (win) SDL_DestroyWindow(win);
        if (surface) SDL_FreeSurface(surface);
        SDL_Quit();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void BM_StartupBareHeadless(benchmark::State& state) {
    BareStartup(state, false);
}
BENCHMARK(BM_StartupBareHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartupBareWindow(benchmark::State& state) {
    BareStartup(state, true);
}
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
