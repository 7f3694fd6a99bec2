#pragma once
// A world for the actor tests: the real content, every component registered, a save manager
// holding a new game, the content database, and the long-lived GameManager object built from
// the game's own GameManager template with only what the actor needs on it (the character
// service, the particle service, the bar and bubble, and the energy bar and tool panel under MainCanvas).

#include "support/GameWorld.h"

#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"

namespace actortest {

using gptest::RegisterAll;

// The game's GameManager template with the services and children the actor uses.
inline nlohmann::json ActorGameManagerNode() {
    nlohmann::json j = gptest::GameManagerTemplate({"CharacterManager", "ParticlesManager"});
    j["children"] = nlohmann::json::array(
        {{{"template", "ui/CharUI"}},
         {{"name", "MainCanvas"},
          {"components", nlohmann::json::array({{{"type", "Canvas"}}, {{"type", "UIManager"}}})},
          {"children",
           nlohmann::json::array({{{"template", "ui/EnergyBar"}}, {{"template", "ui/ToolPanel"}}})}}});
    return j;
}

class ActorWorld : public gptest::GameWorld {
  protected:
    void SetUp() override {
        MakeSave();
        MakeWorld();
        BuildGameManager(ActorGameManagerNode());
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

    game::CharUI& ui() { return *cm->ui; }

    game::CharacterManager* cm = nullptr;
    size_t errorsAtStart = 0;
};

}  // namespace actortest
