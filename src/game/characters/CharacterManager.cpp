#include "game/characters/CharacterManager.h"

#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

// A skin set: body, hand, head and leg sprites in that order.
void BodySpriteSetField::Describe(gp::Fields& f) {
    f.Asset("sprites", sprites, gp::AssetKind::Sprite);
}

// A face set: its wardrobe icon, gender and part numbers.
void FaceSetField::Describe(gp::Fields& f) {
    f.Asset("sprite", sprite, gp::AssetKind::Sprite);
    f("gender", gender);
    f("eye", eye);
    f("eyebrow", eyebrow);
    f("beard", beard);
}

// The action table, the sets, the actor template and the bar-and-bubble object.
void CharacterManager::Describe(gp::Fields& f) {
    f("energy_gather", energy_gather);
    f("energy_dig", energy_dig);
    f("energy_seeding", energy_seeding);
    f("energy_watering", energy_watering);
    f("energy_fishing", energy_fishing);
    f("energy_feeding", energy_feeding);
    f("delay_gather", delay_gather);
    f("delay_dig", delay_dig);
    f("delay_chop", delay_chop);
    f("delay_slash", delay_slash);
    f("delay_smash", delay_smash);
    f("delay_seeding", delay_seeding);
    f("delay_watering", delay_watering);
    f("delay_fishing", delay_fishing);
    f("delay_feeding", delay_feeding);
    f("body", body);
    f("face", face);
    f.Asset("charTemplate", charTemplate, gp::AssetKind::Template);
    f.Asset("charTradeTemplate", charTradeTemplate, gp::AssetKind::Template);
    f("ui", ui);
}

// Finds the bar-and-bubble object under this object when the content did not name it.
void CharacterManager::Awake() {
    if (!ui) {
        if (CharUI* found = object().GetComponentInChildren<CharUI>(true)) ui = found->HandleAs<CharUI>();
    }
}

// Replaces the player's actor with a new one built from the template and the saved record.
void CharacterManager::SetMainCharacter() {
    SaveManager* save = SaveManager::Ins;
    if (!save || !save->data) {
        gp::Log::Error("CharacterManager: no game state to show the player from.");
        return;
    }
    // Keep the bar and bubble safe while the old actor goes.
    if (ui) ui->object().SetParent(&object());
    if (Character* old = current.get()) world().Destroy(&old->object());
    current.Reset();

    gp::SceneObject* actor = world().Instantiate(charTemplate, &object());
    Character* ch = actor ? actor->GetComponent<Character>() : nullptr;
    if (!ch) {
        gp::Log::Error("CharacterManager: the actor template \"" + charTemplate + "\" has no Character.");
        return;
    }
    actor->SetName("Player");
    current = ch->HandleAs<Character>();
    ch->DisableInteract();
    ch->SetCharacter(save->data->mainChar, nullptr);
    if (ui) {
        ui->object().SetParent(actor);
        ui->object().localPosition = {0, 3.5f};
    }
    ResetStandPosition();
}

// Moves the player to the place's standing spot; always faces right.
void CharacterManager::ResetStandPosition() {
    Character* ch = current.get();
    if (!ch) return;
    if (gp::SceneObject* stand = world().Find("/Stand")) ch->object().SetPosition(stand->position());
    ch->SetDirection(1);
}

// Shows a ready text in the player's bubble.
void CharacterManager::ShowMessage(const std::string& msg) {
    if (ui) ui->ShowMessage(msg);
}

// Shows the keyed message in the language the player chose.
void CharacterManager::ShowMessageByDB(const std::string& _name) {
    GameManager* gm = GameManager::Ins;
    SaveManager* save = SaveManager::Ins;
    if (!gm || !gm->database) {
        gp::Log::Error("CharacterManager: no content database for message \"" + _name + "\".");
        return;
    }
    std::string lang = save ? save->lang : "TH";
    ShowMessage(gm->database->MessageText(_name, lang));
}

// The skin set for a record's number, counted from 1.
const BodySpriteSet* CharacterManager::BodySet(int number) const {
    if (number < 1 || number > static_cast<int>(body.size())) return nullptr;
    return &body[number - 1];
}

// The face set for a record's number, counted from 1.
const FaceSet* CharacterManager::FaceSetFor(int number) const {
    if (number < 1 || number > static_cast<int>(face.size())) return nullptr;
    return &face[number - 1];
}

}  // namespace game
