#pragma once
// One owned piece in the wardrobe: its picture, the marker of the piece now worn and the
// marker of a piece that is new.
#include <string>

#include "game/core/SaveData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class Button;
class Image;
}  // namespace gp

namespace game {

class AvatarScroller;

class DressSlot : public gp::Component {
    GP_COMPONENT(DressSlot)
  public:
    static constexpr float kMarkerScale = 0.8f;

    gp::Handle<gp::Image> image;
    gp::Handle<gp::SceneObject> selected;  // shown on the piece worn
    DressData data;
    gp::Handle<AvatarScroller> scroller;
    gp::Handle<gp::SceneObject> noti;

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // Marks the slot; with `active`, the piece is chosen.
    void Select(bool active);
    void Deselect();
    void LoadSprite(const std::string& pathCate);
    void LoadFace(const std::string& sprite);
    void SetPosition(gp::Vec2 pos);
    void AddNotification();
    void RemoveNotification();
    bool IsMarked() const;
};

}  // namespace game
