#pragma once
// The wardrobe: a preview of the character beside one tab per category (hair, face, hat,
// glasses, outfit) with the owned pieces, and the skin colour buttons. Choosing a piece dresses
// the preview and the character in the world at once and writes the choice into the wearer's
// record; new pieces keep their marker until chosen once.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Button;
struct Material;
}  // namespace gp

namespace game {

class AvatarScroller;
class Character;
class GameManager;
class SaveManager;
struct PersonSaveData;

class AvatarManager : public gp::Component {
    GP_COMPONENT(AvatarManager)
  public:
    static constexpr float kFadeSeconds = 0.2f;

    std::string career;  // whose look is changed: "main" is the player
    gp::Handle<Character> character;   // the preview
    gp::Handle<gp::SceneObject> charPos;  // where the preview stands
    std::shared_ptr<gp::Material> charMat;
    gp::Handle<gp::SceneObject> panel;  // the child "Panel" that pops open
    gp::Handle<gp::SceneObject> bg;
    std::vector<gp::Handle<gp::Button>> buttons;
    std::vector<gp::Handle<AvatarScroller>> scrollers;  // same order as buttons
    std::vector<gp::Handle<gp::Button>> colorButtons;   // skin colours 1, 2, ...
    gp::Handle<gp::SceneObject> title;                  // the ribbon's text
    std::string previewLayer = "UI";                    // the preview draws over its panel
    int previewOrder = 20;
    std::vector<FaceSet> faces;
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;
    std::string curCate;
    gp::Handle<AvatarScroller> curScroller;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Once the game state is loaded.
    void InitAvatar();
    void Show(bool value);
    void ShowToggle();
    bool IsShown() const;
    void onChooseCate(gp::SceneObject* clicked);
    // Tab and menu markers follow noti_dress.
    void CheckNotification();
    // Puts a piece on (or, for a worn hat or glasses, takes it off).
    void SetCharacter(const std::string& category, int index);
    void ChangeSkinColor(int ind);
    // The preview's small hop.
    void CharFX();
    // The piece of a category the wearer has on (0: none).
    int WornIndex(const std::string& category) const;

  private:
    void Resolve();
    // The wearer's record, looked up by key each time (the record can be replaced whole).
    PersonSaveData* WearerRecord() const;
    Character* Wearer() const;
    void BuildPreview();
    void SortPreview();
};

}  // namespace game
