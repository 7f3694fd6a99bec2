#pragma once
// A world for the outdoor work tests (plots, junk): the game's content seen through a folder
// that adds empty "Farm" and "Home" scenes, a save manager holding a new game, the database,
// the long-lived GameManager object as shipped (start-up owner switched off), the player's
// actor, and taps on world objects that go through the event system as a finger's would.

#include "support/GameWorld.h"


#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/time/EnergyBar.h"
#include "game/ui/MenuController.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Screen.h"
#include "platform/system/Random.h"

namespace fieldtest {

using gptest::RegisterAll;

// The game's content with bare "Farm" and "Home" scenes (only a standing spot) in place of
// the real ones.
class ContentWithPlaces : public gptest::ContentWithScenes {
  public:
    ContentWithPlaces()
        : ContentWithScenes({{"Farm", kBareScene}, {"Home", kBareScene}}) {}

  private:
    static constexpr const char* kBareScene = R"({"objects": [{"name": "Stand", "position": [-4, -1]}]})";
};

class FieldWorld : public gptest::GameWorld {
  protected:
    void SetUp() override {
        MakeSave();
        PrepareSave();
        gp::GameRandom().Seed(7);
        gp::Screen::SetSize(1920, 1080);
        MakeWorld(ContentDir());
        ASSERT_TRUE(world->LoadSceneNow(SceneName()));
        AddEventSystem();
        BuildGameManager(gptest::GameManagerTemplate());
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->bag, nullptr);
        ASSERT_NE(ui->tool, nullptr);
        ui->bag->InitBag();
        if (ui->storage) ui->storage->InitStorage();
        ui->tool->InitTool();
        gm->characterManager->SetMainCharacter();
        if (ui->energy) ui->energy->InitEnergy();
        ui->HideAll();
        Run(0.1f);
        gp::Input::Get().Reset();
        gp::AudioManager::Get().ClearHistory();
    }

    virtual const char* SceneName() const { return "Home"; }
    // The content folder the world reads (bare stand-in places unless a fixture wants the real ones).
    virtual std::string ContentDir() const { return content.Path(); }
    // Changes to the new game's record before anything reads it.
    virtual void PrepareSave() {}

    // Builds a template in the scene at a position and lets it start.
    gp::SceneObject* Place(const std::string& templatePath, const std::string& name, gp::Vec2 at) {
        gp::SceneObject* obj = world->Instantiate(templatePath, world->sceneRoot());
        if (!obj) return nullptr;
        obj->SetName(name);
        obj->localPosition = at;
        Run(0.04f);
        return obj;
    }

    std::string Tap(gp::SceneObject* obj) { return TapCollider(obj); }

    // The English text of a message key.
    std::string Msg(const std::string& key) { return db.Message(key).EN; }

    // Owns a tool at a level and holds it.
    void Hold(const std::string& tool, int level = 1) {
        game::SaveData& d = data();
        if (std::find(d.unlocked_tool.begin(), d.unlocked_tool.end(), tool) == d.unlocked_tool.end())
            ui->tool->UnlockTool(tool);
        d.tool_data[tool].level = level;
        ui->tool->SelectTool(tool, false);
    }

    game::BagManager& bag() { return *ui->bag; }
    game::Character& player() { return *gm->characterManager->current; }

    ContentWithPlaces content;
};

}  // namespace fieldtest
