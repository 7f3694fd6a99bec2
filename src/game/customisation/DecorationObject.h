#pragma once
// One free object of the decorated room: a picture on the wall or on the floor, with a
// footprint (child "place" carrying the picture "shadow") that the room keeps inside the
// object's area. In moving mode the player drags it with a finger; the placement follows,
// fitted, and the object drops onto it, a floor object lifted high landing with a squash.
#include <array>

#include "game/core/SaveData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class BoxCollider2D;
class Draggable;
class SpriteRenderer;
}  // namespace gp

// Content names the kind of a free object by its value name ("wallobj", "floorobj").
template <>
struct gp::EnumNames<game::DecType> {
    static constexpr std::array<const char*, 6> names{"wall", "floor", "wallobj", "floorobj", "bed", "door"};
};

namespace game {

class DecorationManager;

class DecorationObject : public gp::Component {
    GP_COMPONENT(DecorationObject)
  public:
    // Dimmed alpha of the other objects while one is dragged.
    static constexpr float kDimAlpha = 0.35f;
    static constexpr float kDropSeconds = 0.1f;
    static constexpr float kSquashSeconds = 0.15f;
    // A floor object lifted more than this above its placement lands with a bounce.
    static constexpr float kBounceLift = 1.0f;

    DecType decType = DecType::floorobj;
    gp::Handle<DecorationManager> manager;
    int data = -1;  // its record's index in SaveData.deco_objects
    gp::Vec2 dif;   // offset of the footprint from the object's origin
    gp::Handle<gp::BoxCollider2D> col;
    gp::Handle<gp::Draggable> quickDrag;
    gp::Handle<gp::SpriteRenderer> sp;
    gp::Handle<gp::SpriteRenderer> shadow;
    gp::Handle<gp::SceneObject> place;
    bool bounce = false;
    int order = 0;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    gp::SceneObject* Place() const { return place.get(); }
    // The world box of the footprint picture.
    gp::Rect Bounds() const;

    // Draggable (true) or not; the collider follows.
    void SetAvailable(bool val);
    // Draggable and at full alpha (true), or locked and dimmed.
    void EnableObject(bool val);
    // Destroys the placement, then the object.
    void Remove();

    // The drag handlers and the end of the drop.
    void StartDrag();
    void Draging();
    void StopDrag();
    void MoveComplete();

  private:
    void Subscribe(bool on);
};

}  // namespace game
