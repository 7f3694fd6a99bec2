#pragma once
// A world for the actor tests: the real content, every component registered, a save manager
// holding a new game, the content database, and the long-lived GameManager object built from
// the game's own GameManager template with only what the actor needs on it (the character
// service, the particle service, the bar and bubble, and the energy bar and tool panel under MainCanvas).
#include <gtest/gtest.h>

#include "support/RegisterAll.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/GameComponents.h"
#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace actortest {

using gptest::RegisterAll;

// The game's GameManager template, keeping the components and children the actor uses. The
// start-up owner is switched off so that it does not start loading a save of its own.
inline nlohmann::json ActorGameManagerNode() {
    std::ifstream in(std::string(GP_SOURCE_CONTENT_DIR) + "/resources/GameManager.json");
    nlohmann::json j = nlohmann::json::parse(in);
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : j["components"]) {
        std::string type = c["type"];
        if (type == "GameManager") {
            c["enabled"] = false;
            comps.push_back(c);
        } else if (type == "CharacterManager" || type == "ParticlesManager") {
            comps.push_back(c);
        }
    }
    j["components"] = comps;
    j["children"] = nlohmann::json::array(
        {{{"template", "ui/CharUI"}},
         {{"name", "MainCanvas"},
          {"components", nlohmann::json::array({{{"type", "Canvas"}}, {{"type", "UIManager"}}})},
          {"children",
           nlohmann::json::array({{{"template", "ui/EnergyBar"}}, {{"template", "ui/ToolPanel"}}})}}});
    return j;
}

class ActorWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        RegisterAll();
        game::SaveManager::Services s;
        s.prefs = &prefs;
        s.clipboard = &clipboard;
        s.systemLanguage = "en";
        s.scheduleRealTime = [](float, std::function<void()>) {};
        save = std::make_unique<game::SaveManager>(std::move(s));
        save->data = game::SaveManager::NewGameData();
        save->lang = "EN";
        ASSERT_TRUE(db.Load(std::string(GP_SOURCE_CONTENT_DIR) + "/db"));
        world = std::make_unique<gp::World>(GP_SOURCE_CONTENT_DIR);
        world->tweens().MakeCurrent();
        gmObject = world->Build(ActorGameManagerNode(), world->persistentRoot(), "GameManager.json");
        ASSERT_NE(gmObject, nullptr);
        gm = gmObject->GetComponent<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        gm->database = &db;
        cm = gm->characterManager;
        ASSERT_NE(cm, nullptr);
        gp::AudioManager::Get().ClearHistory();
        errorsAtStart = world->contentErrors().size();
    }

    // Content problems found since the test world was built (the actor's own content).
    std::vector<gp::ContentError> NewContentErrors() const {
        const auto& all = world->contentErrors();
        return std::vector<gp::ContentError>(all.begin() + static_cast<long>(errorsAtStart), all.end());
    }

    void TearDown() override {
        world.reset();
        save.reset();
        gp::Log::SetQuiet(false);
    }

    // Creates the player's actor as the start-up does.
    game::Character* MakePlayer() {
        cm->SetMainCharacter();
        return cm->current.get();
    }

    // Runs frames of `seconds` in steps of 1/20 s (real and game time alike).
    void Run(float seconds) {
        const float step = 0.05f;
        int frames = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < frames; ++i) world->Tick(step);
    }

    game::SaveData& data() { return *save->data; }
    game::CharUI& ui() { return *cm->ui; }

    gp::Preferences prefs;
    gp::MemoryClipboard clipboard;
    std::unique_ptr<game::SaveManager> save;
    game::Database db;
    std::unique_ptr<gp::World> world;
    gp::SceneObject* gmObject = nullptr;
    game::GameManager* gm = nullptr;
    game::CharacterManager* cm = nullptr;
    size_t errorsAtStart = 0;
};

}  // namespace actortest
