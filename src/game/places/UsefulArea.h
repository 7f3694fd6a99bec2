#pragma once
// An area that starts under a cover of junk the player must clear before using it (plots, hen
// areas, the livestock yard, blocked lots). The cover is laid out once, at random among the
// authored positions, and saved piece by piece in SaveData::junk under the area object's name;
// a cleared piece never comes back, and an area whose list is empty is cleared for good.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace game {

class BagManager;
class GameManager;
class Junk;
class SaveManager;
struct JunkData;

class UsefulArea : public gp::Component {
    GP_COMPONENT(UsefulArea)
  public:
    // The three kinds a cover is laid out with, in turn.
    static const char* const kCoverKinds[3];

    std::vector<gp::Vec2> positions;    // local positions where junk may lie
    gp::Handle<gp::SceneObject> tmpTr;  // its children mark the positions
    int numJunk = 9;
    int needToolLevel = 1;
    bool isJunkCleared = false;

    GameManager* gm = nullptr;
    BagManager* bag = nullptr;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;
    void Start() override;

    // Lays out or restores the cover (the area's start-up; subclasses run it first).
    virtual void StartArea();
    // A cover piece of this area was removed: an empty list clears the area.
    virtual void junkCleared();
    // Copies the local positions of tmpTr's children into positions.
    void GetValues();
    // The key of this area in the record: the object's name.
    const std::string& key() const;
    // The junk pieces now shown under this area.
    std::vector<Junk*> Pieces() const;

  protected:
    // Takes the start-up owner, the bag and the save manager.
    void TakeServices();
    // Creates one junk piece from "junk/" + name at a local position; nullptr on a content error.
    Junk* CreatePiece(const std::string& name, gp::Vec2 localPosition);
};

}  // namespace game
