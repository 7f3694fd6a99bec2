#include "app/GreenpatchGame.h"

#include <cmath>

#include "app/Application.h"
#include "app/Automation.h"
#include "app/ContentChecker.h"
#include "game/GameComponents.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveManager.h"
#include "game/fishing/FishCircle.h"
#include "game/fishing/FishingSpot.h"
#include "game/fishing/Rope.h"
#include "game/quests/ContentFacts.h"
#include "game/quests/ProgressionWalk.h"
#include "platform/scene/World.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace gp {

namespace {
nlohmann::json FishingView(const game::FishingSpot& spot) {
    const game::Rope* rope = spot.rope.get();
    const game::FishCircle* gauge = rope ? rope->fishCircle.get() : nullptr;
    nlohmann::json v;
    v["spot"] = spot.object().name();
    v["bitten"] = rope && rope->ropeReady;
    v["pulled"] = spot.pulling;
    v["angle"] = gauge ? std::round(static_cast<double>(gauge->Angle()) * 100.0) / 100.0 : 0.0;
    v["catch"] = spot.lastIndex() >= 0 ? spot.item[spot.lastIndex()] : "";
    return v;
}
}  // namespace

void GreenpatchGame::RegisterComponents() {
    game::RegisterGameComponents();
    ContentChecker::ClearChecks();
    // The content tables: items, characters, quests and messages.
    ContentChecker::AddCheck([](std::vector<ContentError>& out) {
        game::Database db;
        db.Load(Paths::Join(Paths::ContentDir(), "db"));
        for (const game::ContentError& e : db.Errors())
            out.push_back({"db/" + e.file, e.field, e.message});
        // Names in the scenes, templates and tables that lead nowhere, and quests that ask for
        // something nothing in the game gives by then (the same walk as the progression test).
        const game::ContentFacts facts = game::ContentFacts::Read(Paths::ContentDir(), db);
        for (auto& e : game::MissingNameErrors(Paths::ContentDir(), db, facts)) out.push_back(std::move(e));
        if (db.Errors().empty())
            for (auto& e : game::UnobtainableQuestErrors(db, facts)) out.push_back(std::move(e));
    });
}

void GreenpatchGame::OnLaunch(Application& app) {
    // The content tables, the save cipher's library and the interface's templates are ready by
    // the time the interface is built and the record read, instead of after them.
    game::Database::Preload(Paths::Join(app.contentDir(), "db"));
    Cipher::Prepare();
    // The interface that OnStart builds.
    World::PreloadTemplates(app.contentDir(), {"GameManager"});
}

void GreenpatchGame::OnStart(Application& app) {
    World& world = app.world();

    // The save manager lives on its own persistent object and must be ready before any other
    // component starts, since they all read the record through it.
    SceneObject* saveObject = world.CreateObject("SaveManager", world.persistentRoot());
    auto* save = saveObject->AddComponent<game::SaveManager>();
    game::SaveManager::Services services;
    services.prefs = &app.prefs();
    services.scheduleRealTime = [&world](float seconds, std::function<void()> call) {
        world.tweens().DelayedCall(seconds, std::move(call), /*realTime=*/true);
    };
    std::string why;
    auto cipher = game::SaveCipherSettings::FromSettingsFile(Paths::Join(app.contentDir(), "settings.json"), &why);
    if (cipher) {
        services.cipher = *cipher;
    } else {
        Log::Error("The save file's cipher settings cannot be read (" + why + "); the game will not be saved.");
    }
    save->Configure(std::move(services));

    // The start-up owner with every service and the interface root.
    if (world.AssetExists(AssetKind::Template, "GameManager")) world.Instantiate("GameManager", world.persistentRoot());

    Automation::SetStateProvider([&world]() -> nlohmann::json {
        game::SaveManager* sm = game::SaveManager::Ins;
        if (!sm || !sm->data) return nlohmann::json::object();
        nlohmann::json state = nlohmann::json::parse(game::SaveCodec::ToJson(*sm->data).dump());
        // While a line is out, what the gauge shows, so that a script sees the angle its press meets.
        if (world.sceneRoot())
            for (auto* spot : world.sceneRoot()->GetComponentsInChildren<game::FishingSpot>())
                if (spot->isFishing) state["fishing"] = FishingView(*spot);
        return state;
    });
}

void GreenpatchGame::OnBackground(Application& app, bool background) {
    if (game::GameManager::Ins) {
        game::GameManager::Ins->OnApplicationPause(background);
    } else if (background && game::SaveManager::Ins && game::SaveManager::Ins->data) {
        game::SaveManager::Ins->Save(true);
    }
}

void GreenpatchGame::OnShutdown(Application& app) { app.prefs().Save(); }

}  // namespace gp
