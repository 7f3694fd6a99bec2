// The cost of fishing in a frame of the real game, headless, at the open lake:
//   BM_LakeFrameIdle: one frame (update and drawing) at the lake with nobody fishing.
//   BM_LakeFrameFishing: the same frame with a line out from the rod tip to the water and the
//     timing gauge swinging; when a swing runs out the attempt is put away and a new cast is
//     made with the clock stopped, so only frames with the line and the gauge running are timed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/GreenpatchGame.h"
#include "app/PreparedState.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/fishing/FishCircle.h"
#include "game/fishing/FishingSpot.h"
#include "game/fishing/Rope.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/ui/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"

namespace {

struct LakeGame {
    std::string folder;
    gp::GreenpatchGame hooks;
    std::unique_ptr<gp::Application> app;
    game::FishingSpot* spot = nullptr;
    std::string error;

    LakeGame() {
        gp::Log::SetQuiet(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "gp-bench-fishing-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : "";
        game::SaveData record = game::SaveManager::NewGameData();
        record.time.time = 9;
        record.unlocked_places.push_back("Lakehouse");
        record.unlocked_tool.push_back("fishingrod");
        record.junk["Lakehouse"] = {};
        record.bag[0] = {"fish_lure", 99};
        record.maxEnergy = record.energy = 100000;
        record.tool_data["fishingrod"] = {};
        if (!gp::PreparedState::Install(record, folder, gp::Paths::Join(gp::Paths::ContentDir(), "settings.json"),
                                        error))
            return;
        gp::AppOptions o;
        o.headless = true;
        o.audio = false;
        o.dataDir = folder;
        app = std::make_unique<gp::Application>(o, &hooks);
        if (!app->Init(error)) {
            app.reset();
            return;
        }
        app->prefs().SetInt("tut", 1);
        Frames(72);
        game::GameManager* gm = game::GameManager::Ins;
        if (!gm || !gm->uiManager || !gm->uiManager->map) {
            error = "the game did not start";
            return;
        }
        gm->uiManager->map->GoToScene("Lakehouse");
        Frames(60);
        if (gp::SceneObject* obj = app->world().Find("/LakeHouse/fishing1"))
            spot = obj->GetComponent<game::FishingSpot>();
        if (!spot) error = "the lake has no open fishing spot";
    }
    ~LakeGame() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        gp::Log::SetQuiet(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame();
    }
    bool GaugeRunning() const { return spot->isFishing && spot->rope->ropeReady && spot->rope->fishCircle->swinging(); }
    // A fresh cast from idle, run until the gauge swings; false when it does not come.
    bool CastUntilGauge() {
        game::GameManager* gm = game::GameManager::Ins;
        if (game::Character* c = gm->characterManager->current.get()) c->StopAction();
        game::SaveManager::Ins->data->tool_data["fishingrod"].use = 1;
        gm->uiManager->bag->AddItem("fish_lure", 1);
        gm->uiManager->tool->SelectTool("fishingrod", false);
        spot->Action();
        for (int i = 0; i < 200 && !GaugeRunning(); ++i) app->Frame();
        return GaugeRunning();
    }
};

LakeGame& Game() {
    static LakeGame game;
    return game;
}

void BM_LakeFrameIdle(benchmark::State& state) {
    LakeGame& g = Game();
    if (!g.spot) {
        state.SkipWithError(("cannot fish: " + g.error).c_str());
        return;
    }
    if (game::Character* c = game::GameManager::Ins->characterManager->current.get()) c->StopAction();
    g.Frames(30);
    for (auto _ : state) g.app->Frame();
    if (g.spot->isFishing) state.SkipWithError("someone was fishing");
}
BENCHMARK(BM_LakeFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_LakeFrameFishing(benchmark::State& state) {
    LakeGame& g = Game();
    if (!g.spot) {
        state.SkipWithError(("cannot fish: " + g.error).c_str());
        return;
    }
    int casts = 0;
    for (auto _ : state) {
        if (!g.GaugeRunning()) {
            state.PauseTiming();
            const bool ok = g.CastUntilGauge();
            ++casts;
            state.ResumeTiming();
            if (!ok) {
                state.SkipWithError("the gauge did not start");
                break;
            }
        }
        g.app->Frame();
    }
    state.counters["casts"] = casts;
    if (game::Character* c = game::GameManager::Ins->characterManager->current.get()) c->StopAction();
}
BENCHMARK(BM_LakeFrameFishing)->Unit(benchmark::kMicrosecond);

}  // namespace
