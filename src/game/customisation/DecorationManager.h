#pragma once
// The decorated house interior. The room's look is four fixed parts (wallpaper, floor, bed and
// door), each showing one chosen design, and any number of free objects hanging on the wall or
// standing on the floor. The manager builds the room from SaveData.deco_objects when the
// interior starts, swaps the fixed parts, adds and removes free objects, and runs the moving
// mode in which the player drags objects while each footprint is kept inside its area.
//
// The live objects know their record by its index in SaveData.deco_objects (never by a pointer:
// the list grows, shrinks and can be replaced whole by a backup import).
#include <set>
#include <string>
#include <vector>

#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace gp

namespace game {

class DecorationObject;
class GameManager;
class SaveManager;

class DecorationManager : public gp::Component {
    GP_COMPONENT(DecorationManager)
  public:
    enum class Mode { NONE = 0, EDITING = 1 };
    // Alpha of the bed, door and chest while objects are moved.
    static constexpr float kFixtureAlpha = 0.3f;

    Mode mode = Mode::NONE;
    gp::Handle<gp::SceneObject> bedTr;                 // where the bed design is put
    std::vector<gp::Handle<gp::BoxCollider2D>> col;    // the room's own touch areas (bed, door, chest)
    gp::Handle<gp::SpriteRenderer> door, chest, chestShadow;  // fixtures dimmed in moving mode
    gp::Handle<gp::SpriteRenderer> bedSp, shadowBedSp;        // the loaded bed and its "shadow"
    std::vector<gp::Handle<DecorationObject>> objects;        // free objects, in load order
    GameManager* gm = nullptr;
    SaveManager* save = nullptr;
    gp::Vec2 limMinXY, limMidXY, limMaxXY;  // lower-left, floor/wall split, upper-right
    gp::Handle<DecorationObject> curObj;    // the object being dragged
    gp::Handle<gp::SceneObject> bedObj, wallObj, floorObj;
    // The fixed parts' records, as indices into SaveData.deco_objects (-1: none).
    int bedData = -1, wallData = -1, floorData = -1, doorData = -1;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;

    // Rebuilds the room from the record (done when the interior starts).
    void BuildRoom();

    // Another design for a fixed part; the name is written into that part's record.
    void LoadWall(const std::string& name);
    void LoadFloor(const std::string& name);
    void LoadBed(const std::string& name);
    void LoadDoor(const std::string& name);
    // Creates the free object of the record at this index of SaveData.deco_objects.
    void LoadDecoObject(int recordIndex);
    // Removes the first loaded free object of this design, and its record.
    void RemoveDecoObject(const std::string& name);
    // Moving mode on (true) or off.
    void SetAvailable(bool val);

    // Used by the objects while one is dragged.
    void SelectObject(DecorationObject* obj);
    void DeselectObject();
    // Moves the dragged object's placement to the nearest position inside its area.
    void CheckPlacing();

    // The allowed rectangle of a kind's footprint: x/y of the lower-left and upper-right.
    void AreaOf(DecType kind, gp::Vec2& min, gp::Vec2& max) const;
    // The placement of an object at P with footprint offset `dif` and half size `e`, fitted
    // into its area (one correction per axis).
    gp::Vec2 Fit(DecType kind, gp::Vec2 p, gp::Vec2 dif, gp::Vec2 e) const;

    // The record at an index of SaveData.deco_objects, or none.
    DecoData* Record(int index) const;
    // How many free objects of this design stand in the room.
    int PlacedCount(const std::string& name) const;
    // The interior's manager in the loaded scene, or none.
    static DecorationManager* Find(gp::World& world);

  private:
    void Resolve();
    // Loads a fixed part's template under `parent`; missing designs fall back to `fallback`.
    gp::SceneObject* LoadPart(const std::string& path, const std::string& fallbackPath, gp::SceneObject* parent);
    void WriteName(int index, const std::string& name);
    // A free object whose record lies far outside the room is brought back inside its area.
    void BringInside(DecorationObject& obj);
    void ReportOnce(const std::string& key, const std::string& line);
    std::set<std::string> reported_;
    bool built_ = false;
};

}  // namespace game
