// The village's costs in the real game, headless, on a late game (every place open, every plot
// planted, both hen areas full, cows and goats, every villager about):
//   BM_NextDayLateGame: the whole night (TimeManager::NextDay: the rollover with the villagers'
//     new plans and the map's refreshes); the record is put back before every night.
//   BM_DayRolloverRecordOnly: the rollover of the record alone (DayRollover::Run, no services).
//   BM_EnterFarmAllPlanted: travel into "Farm" with all six plots planted, from the scene load
//     to the first frame drawn (update and drawing).
//   BM_PlaceFrame/N: one frame (update and drawing on the headless software renderer) in each
//     place; BM_EmptySceneFrame: the same frame with the scene emptied down to its camera, so the
//     difference is the place's own share.
//   BM_LivestockFrame/N: one frame at the livestock place with its yards empty (0) and at their
//     busiest (1: ten birds and five eggs in the hen yard, two cows and two goats, the tray full).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LateVillage.h"
#include "app/Application.h"
#include "app/GreenpatchGame.h"
#include "app/PreparedState.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/MapManager.h"
#include "game/time/DayRollover.h"
#include "game/time/TimeManager.h"
#include "game/ui/UIManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace {

const char* kPlaces[] = {"Home",      "Engineer", "Farm",       "Livestock",  "Lakehouse", "FlowerShop",
                         "Farmhouse", "MarketUp", "MarketDown", "Activities", "InHouse"};
constexpr int kPlaceCount = sizeof(kPlaces) / sizeof(kPlaces[0]);

// A throw-away data folder.
struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gp-bench-village-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The real game, headless, started from the late game and standing in the house with the
// interface shown, as after the title's start.
struct VillageGame {
    TempFolder folder;
    gp::GreenpatchGame hooks;
    std::unique_ptr<gp::Application> app;
    game::SaveData record = benchvillage::VillageLateGame();
    std::string error;

    VillageGame() {
        gp::Log::SetQuiet(true);
        if (!gp::PreparedState::Install(record, folder.path,
                                        gp::Paths::Join(gp::Paths::ContentDir(), "settings.json"), error))
            return;
        gp::AppOptions o;
        o.headless = true;
        o.audio = false;
        o.dataDir = folder.path;
        app = std::make_unique<gp::Application>(o, &hooks);
        if (!app->Init(error)) {
            app.reset();
            return;
        }
        app->prefs().SetInt("tut", 1);  // the first night's tutorial would cover the house
        Frames(72);                     // the record is announced, the title's start control wakes
        Travel("InHouse");
        if (!ok()) error = "the game did not reach the house";
    }
    ~VillageGame() {
        app.reset();
        gp::Log::SetQuiet(false);
    }
    bool ok() const {
        return app && game::GameManager::Ins && game::SaveManager::Ins && game::SaveManager::Ins->data;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame();
    }
    game::MapManager* Map() const {
        game::GameManager* gm = game::GameManager::Ins;
        return gm && gm->uiManager ? gm->uiManager->map : nullptr;
    }
    // Goes to a place without spending time and runs until it has drawn its first frame.
    void Travel(const std::string& place) {
        if (game::MapManager* map = Map()) map->GoToScene(place);
        app->Frame();  // the load happens at the end of this frame
        app->Frame();  // the place starts, updates and is drawn
    }
    // Puts the late game back (the night changes it), in place: the villagers, the tools and
    // the panels keep pointers into the record's lists and maps, so entries are copied onto the
    // live ones instead of replacing the containers. Called in the house, where no area of a
    // place holds on to the record.
    void Restore() {
        game::SaveData& live = *game::SaveManager::Ins->data;
        const game::SaveData& want = record;
        live.saveDate = want.saveDate;
        live.mainChar = want.mainChar;
        live.energy = want.energy;
        live.maxEnergy = want.maxEnergy;
        live.numGather = want.numGather;
        live.time = want.time;
        Refill(live.dress, want.dress);
        Refill(live.noti_dress, want.noti_dress);
        live.deco_objects = want.deco_objects;
        Refill(live.unlocked_deco, want.unlocked_deco);
        Refill(live.deco_num, want.deco_num);
        Refill(live.noti_deco, want.noti_deco);
        live.bag = want.bag;
        live.storage = want.storage;
        live.chest = want.chest;
        live.notifications = want.notifications;
        Refill(live.plots, want.plots);
        Refill(live.chickens, want.chickens);
        Refill(live.livestock, want.livestock);
        live.foodtray = want.foodtray;
        live.unlocked_tool = want.unlocked_tool;
        Refill(live.tool_data, want.tool_data);
        live.unlocked_places = want.unlocked_places;
        Refill(live.construction, want.construction);
        live.people_available = want.people_available;
        Refill(live.people, want.people);
        live.passed_quest = want.passed_quest;
        Refill(live.junk, want.junk);
        Refill(live.bloom, want.bloom);
        Refill(live.junk_random, want.junk_random);
        game::SaveManager::Ins->GetNumChickens();
        game::GameManager::Ins->numCow = game::GameManager::Ins->numGoat = 0;
        game::SaveManager::Ins->GetNumHerbivores();
    }
    // Copies every entry onto the live entry of the same key (adding those missing).
    template <class Map>
    static void Refill(Map& live, const Map& want) {
        for (const auto& [key, value] : want) live[key] = value;
    }
};

VillageGame& Game() {
    static VillageGame game;
    return game;
}

void BM_NextDayLateGame(benchmark::State& state) {
    VillageGame& g = Game();
    if (!g.ok()) {
        state.SkipWithError(("cannot start the game: " + g.error).c_str());
        return;
    }
    game::TimeManager* clock = game::GameManager::Ins->time;
    if (!clock) {
        state.SkipWithError("the game has no clock");
        return;
    }
    g.Travel("InHouse");
    for (auto _ : state) {
        state.PauseTiming();
        g.Restore();
        state.ResumeTiming();
        clock->NextDay();
    }
    const game::SaveData& night = *game::SaveManager::Ins->data;
    if (night.time.day != g.record.time.day + 1 || night.time.time != 6 || night.numGather != 23)
        state.SkipWithError("the night did not roll the record over");
    int planned = 0;
    for (const auto& [key, person] : night.people) planned += person.place.empty() ? 0 : 1;
    state.counters["planned"] = planned;
    state.counters["villagers"] = static_cast<double>(g.record.people_available.size());
    state.counters["chickens"] = static_cast<double>(game::GameManager::Ins->numChicken);
    g.Restore();
}
BENCHMARK(BM_NextDayLateGame)->Unit(benchmark::kMicrosecond);

void BM_DayRolloverRecordOnly(benchmark::State& state) {
    const game::SaveData late = benchvillage::VillageLateGame();
    gp::Random random(11);
    for (auto _ : state) {
        state.PauseTiming();
        game::SaveData d = late;
        game::AnimalCounters counters;
        state.ResumeTiming();
        benchvillage::RollOverOneNight(d, counters, random);
        benchmark::DoNotOptimize(d.numGather);
    }
}
BENCHMARK(BM_DayRolloverRecordOnly)->Unit(benchmark::kMicrosecond);

void BM_EnterFarmAllPlanted(benchmark::State& state) {
    VillageGame& g = Game();
    if (!g.ok()) {
        state.SkipWithError(("cannot start the game: " + g.error).c_str());
        return;
    }
    g.Travel("InHouse");
    g.Restore();
    for (auto _ : state) {
        state.PauseTiming();
        g.Travel("Home");
        state.ResumeTiming();
        g.Travel("Farm");
    }
    if (g.app->world().sceneName() != "Farm") state.SkipWithError("the farm was not entered");
    state.counters["objects"] = static_cast<double>(g.app->world().sceneRoot()->ChildCount());
}
BENCHMARK(BM_EnterFarmAllPlanted)->Unit(benchmark::kMillisecond);

void BM_PlaceFrame(benchmark::State& state) {
    VillageGame& g = Game();
    if (!g.ok()) {
        state.SkipWithError(("cannot start the game: " + g.error).c_str());
        return;
    }
    const std::string place = kPlaces[state.range(0)];
    g.Travel("InHouse");
    g.Restore();
    if (place == "InHouse") g.Travel("Home");
    g.Travel(place);
    if (g.app->world().sceneName() != place) {
        state.SkipWithError(("cannot enter " + place).c_str());
        return;
    }
    g.Frames(30);  // the first tweens and villager placement settle
    for (auto _ : state) g.app->Frame();
    state.SetLabel(place);
}
BENCHMARK(BM_PlaceFrame)->DenseRange(0, kPlaceCount - 1)->Unit(benchmark::kMicrosecond);

void BM_EmptySceneFrame(benchmark::State& state) {
    VillageGame& g = Game();
    if (!g.ok()) {
        state.SkipWithError(("cannot start the game: " + g.error).c_str());
        return;
    }
    g.Travel("Home");
    // The same game and interface over a scene that holds only a camera.
    gp::World& world = g.app->world();
    std::vector<gp::SceneObject*> doomed;
    for (const auto& child : world.sceneRoot()->children()) doomed.push_back(child.get());
    for (gp::SceneObject* o : doomed) world.Destroy(o);
    world.CreateObject("Main Camera")->AddComponent<gp::Camera>();
    g.Frames(30);
    for (auto _ : state) g.app->Frame();
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The livestock place's frame with empty yards and with the yards at their busiest.
void BM_LivestockFrame(benchmark::State& state) {
    VillageGame& g = Game();
    if (!g.ok()) {
        state.SkipWithError(("cannot start the game: " + g.error).c_str());
        return;
    }
    const bool busiest = state.range(0) == 1;
    g.Travel("InHouse");
    g.Restore();
    game::SaveData& d = *game::SaveManager::Ins->data;
    for (const char* key : {"hen_area2", "Livestock", "foodtray"})
        if (std::find(d.unlocked_places.begin(), d.unlocked_places.end(), key) == d.unlocked_places.end())
            d.unlocked_places.push_back(key);
    game::GameManager::Ins->maxChicken2 = 10;
    game::ChickenAreaData hens;
    game::LivestockData herd;
    if (busiest) {
        for (int i = 0; i < 10; ++i) {
            game::ChickenData c(i % 3);
            c.growStatus = i % 5 == 4 ? 0 : 3;
            c.lifespan = 20;
            hens.chicken.push_back(c);
        }
        hens.chicken_hatch.freeHatch.clear();
        for (int i = 0; i < 5; ++i) hens.chicken_hatch.eggs.emplace_back(i);
        hens.feed = true;
        for (int type : {0, 1, 2, 3}) herd.animal.emplace_back(type);
    }
    d.chickens["hen_area2"] = hens;
    d.livestock["livestock_area1"] = herd;
    d.foodtray[0] = busiest ? 2 : 0;
    g.Travel("Livestock");
    g.Frames(30);  // the animals set off, the count panel shows
    for (auto _ : state) g.app->Frame();
    state.SetLabel(busiest ? "busiest" : "empty yards");
    g.Travel("InHouse");
    g.Restore();
}
BENCHMARK(BM_LivestockFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
