/*
 * Lays a cover of junk over an area once and keeps it in the save. StartArea picks one of three
 * cases from the area's saved list: absent means a new cover is drawn, empty means the area is
 * already clear, filled means the pieces are rebuilt. Both building paths use CreatePiece, which
 * links the piece back to its area. junkCleared reads the same list, so the saved record, not the
 * objects on screen, decides when the area is clear.
 */
#include "game/places/UsefulArea.h"

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/FieldLinks.h"
#include "game/places/Junk.h"
#include "game/ui/UIManager.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace game {

const char* const UsefulArea::kCoverKinds[3] = {"rock1", "smalltree1", "drygrass1"};

void UsefulArea::Describe(gp::Fields& f) {
    f("positions", positions);
    f("tmpTr", tmpTr);
    f("numJunk", numJunk);
    f("needToolLevel", needToolLevel);
    f("isJunkCleared", isJunkCleared);
}

void UsefulArea::Start() {
    StartArea();
}

const std::string& UsefulArea::key() const {
    return object().name();
}

void UsefulArea::TakeServices() {
    gm = GameManager::Ins;
    bag = FieldLinks::Bag();
    save = SaveManager::Ins;
}

void UsefulArea::GetValues() {
    if (!tmpTr) return;
    positions.clear();
    for (const auto& child : tmpTr->children()) positions.push_back(child->localPosition);
}

Junk* UsefulArea::CreatePiece(const std::string& name, gp::Vec2 localPosition) {
    gp::SceneObject* obj = world().Instantiate("junk/" + name, &object());
    if (!obj) return nullptr;
    obj->localPosition = localPosition;
    obj->z += localPosition.y;  // a piece further back is drawn (and tapped) behind the ones in front
    Junk* junk = obj->GetComponent<Junk>();
    if (!junk) {
        gp::Log::Error("junk/" + name + " has no Junk component");
        // The object already hangs under the area here, so it must be removed before giving up.
        world().Destroy(obj);
        return nullptr;
    }
    junk->area = this;
    return junk;
}

void UsefulArea::StartArea() {
    TakeServices();
    if (!save || !save->data) return;
    // Authored positions win; the children of tmpTr are read only when that list is empty.
    if (positions.empty()) GetValues();
    auto& lists = save->data->junk;
    auto found = lists.find(key());
    if (found != lists.end()) {
        if (found->second.empty()) {
            isJunkCleared = true;
            return;
        }
        for (JunkData& piece : found->second) {
            if (Junk* j = CreatePiece(piece.name, piece.position)) {
                j->coverData = piece;
                j->isCover = true;
                j->needToolLevel = needToolLevel;
            }
        }
        return;
    }
    // Indexing creates the saved entry even if no piece follows, so a later start with this save
    // restores it and draws no new cover.
    std::vector<JunkData>& list = lists[key()];
    std::vector<gp::Vec2> free = positions;
    if (static_cast<int>(free.size()) < numJunk)
        gp::Log::Error(key() + ": fewer junk positions than numJunk; the cover is laid out short");
    for (int i = 0; i < numJunk && !free.empty(); ++i) {
        // With the default of 9 pieces, i % 3 gives three of each kind.
        JunkData piece(kCoverKinds[i % 3]);
        const int pick = gp::GameRandom().Range(0, static_cast<int>(free.size()) - 1);
        piece.position = free[pick];
        // Taking the drawn spot out of the local copy keeps two pieces from sharing it and leaves
        // positions whole.
        free.erase(free.begin() + pick);
        list.push_back(piece);
        if (Junk* j = CreatePiece(piece.name, piece.position)) {
            j->coverData = piece;
            j->isCover = true;
            j->needToolLevel = needToolLevel;
        }
    }
    isJunkCleared = list.empty();
}

void UsefulArea::junkCleared() {
    if (!save || !save->data) return;
    auto found = save->data->junk.find(key());
    // An area with no entry has no cover on record and is not marked clear here; the entry must
    // exist and be empty.
    if (found != save->data->junk.end() && found->second.empty()) {
        isJunkCleared = true;
        FieldLinks::CheckUnlockedMap();
    }
}

std::vector<Junk*> UsefulArea::Pieces() const {
    std::vector<Junk*> out;
    // Children already marked destroyed can still be listed, so they are passed over.
    for (const auto& child : object().children())
        if (!child->destroyed())
            if (Junk* j = child->GetComponent<Junk>()) out.push_back(j);
    return out;
}

}  // namespace game
