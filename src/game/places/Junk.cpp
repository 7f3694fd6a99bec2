/*
 * Runs the clearing of one piece of junk, from the tap to the erased record. Action works through
 * the refusals in a fixed order and stops at the first that applies, with its message. Junk
 * cleared by hand goes at once, while a tool leaves RemoveJunk with the player's actor as a
 * callback. RemoveJunk then updates the saved list, sends the product off and destroys the object.
 */
#include "game/places/Junk.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/places/FieldLinks.h"
#include "game/places/UsefulArea.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void Junk::Describe(gp::Fields& f) {
    f("returnItem", returnItem);
    f("requiredTool", requiredTool);
    f("needToolLevel", needToolLevel);
}

void Junk::OnTap(const gp::PointerEvent&) {
    Action();
}

void Junk::Action() {
    if (removed_) return;
    // Darkness and spent actions are tested before the player is moved, so these refusals leave
    // the actor where it stands.
    if (FieldLinks::IsDark()) return FieldLinks::Message("dark");
    if (FieldLinks::NoGatheringLeft()) return FieldLinks::Message("needSleep");
    Character* player = FieldLinks::Player();
    const gp::Vec2 at = object().position();
    // The player stays on the side it came from: at x 1 with junk at x 3, dir is -1 and it stands
    // left of the junk. Without a player dir is 1.
    const int dir = player && player->object().position().x < at.x ? -1 : 1;
    if (player) {
        player->object().SetPosition({at.x + dir * kFaceDistance, at.y});
        player->SetDirection(dir);
    }
    if (FieldLinks::EnergyEmpty()) {
        FieldLinks::StopPlayer();
        return FieldLinks::Message("noEnergy");
    }
    if (NeedsTool() && FieldLinks::AutoTool() && FieldLinks::CurrentToolName() != requiredTool &&
        FieldLinks::OwnsTool(requiredTool))
        FieldLinks::SelectToolSilently(requiredTool);

    if (NeedsTool() && FieldLinks::CurrentToolName() == requiredTool) {
        const ToolData* tool = FieldLinks::ToolInHand();
        // A tool without a record counts as level 1 and skips the wear test.
        const int level = tool ? tool->level : 1;
        if (level < needToolLevel) return FieldLinks::Message("needToolLV" + std::to_string(needToolLevel));
        if (tool && tool->use <= 0) return FieldLinks::Message("toolBroken");
        // Tested before the swing starts, so a full bag does not cost the player the junk.
        if (FieldLinks::BagFullFor(returnItem)) {
            FieldLinks::BagFullIcon();
            FieldLinks::StopPlayer();
            return FieldLinks::Message("bagFull");
        }
        StartToolAction(dir);
        return;
    }
    if (!NeedsTool()) {
        if (player) player->object().SetPosition({at.x + dir * kHandDistance, at.y});
        FieldLinks::SelectToolSilently("hand");
        RemoveJunk();
        return;
    }
    // Reached when a tool is needed but another is in hand and was not switched automatically.
    FieldLinks::Message("noToolCarried");
}

void Junk::StartToolAction(int dir) {
    Character* player = FieldLinks::Player();
    if (!player) return;
    const gp::Vec2 at = object().position();
    player->object().SetPosition({at.x + dir * kToolDistance, at.y});
    // The callback holds a handle, not a raw pointer, because the junk may be gone by the time it
    // runs.
    player->action = [self = HandleAs<Junk>()] {
        if (Junk* j = self.get()) j->RemoveJunk();
    };
    player->actionTransform = object().handle();
    if (requiredTool == "axe")
        player->Chop(dir);
    else if (requiredTool == "sickle")
        player->Slash(dir);
    else
        player->Smash(dir);
}

void Junk::RemoveJunk() {
    // Guards against a second removal. Junk with no return item is left standing.
    if (removed_ || returnItem.empty()) return;
    removed_ = true;
    SaveData* data = FieldLinks::Data();
    if (data && area) {
        if (isCover) {
            // Cover junk and regrowing junk live in separate lists, both under the area's key, and
            // each is matched by its own record.
            auto& list = data->junk[area->key()];
            auto it = std::find(list.begin(), list.end(), coverData);
            if (it != list.end()) list.erase(it);
        } else {
            auto& list = data->junk_random[area->key()];
            auto it = std::find(list.begin(), list.end(), regrowData);
            if (it != list.end()) list.erase(it);
        }
    }
    const gp::Vec2 at = object().position();
    FieldLinks::CreateProduct(returnItem, {at.x, at.y + 0.2f});
    // Junk cleared by hand does not use up a gathering action.
    if (NeedsTool()) FieldLinks::UseGatheringAction();
    world().Destroy(&object());
    // Comes after the record is erased, so the area no longer finds this piece in the saved list.
    if (area && isCover) area->junkCleared();
}

}  // namespace game
