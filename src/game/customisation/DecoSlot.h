#pragma once
// One design in the decoration catalogue: its picture, how many copies are in store over how
// many are owned, a button that puts a copy into the room and one that takes a copy back.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class Button;
class Image;
class Text;
}  // namespace gp

namespace game {

class DecoScroller;

class DecoSlot : public gp::Component {
    GP_COMPONENT(DecoSlot)
  public:
    static constexpr float kMarkerScale = 0.7f;

    gp::Handle<gp::Image> image;
    gp::Handle<gp::Text> numText;
    gp::Handle<gp::Button> removeBtn, addBtn;
    std::string DecoName;
    gp::Handle<DecoScroller> scroller;
    gp::Handle<gp::SceneObject> noti;
    bool lockRemove = false;
    int num = 0;    // copies in store
    int total = 0;  // copies owned: in store plus placed

    void Describe(gp::Fields& f) override;
    void Awake() override;

    // The buttons' handlers: they go through the scroller, which changes the game state.
    void AddObject();
    void RemoveObject();
    // "left/max" and which buttons can be used.
    void SetNumText(int left, int max);
    void LoadSprite(const std::string& pathCate);
    void SetPosition(gp::Vec2 pos);
    void AddNotification();
    void RemoveNotification();
    // Removal is never allowed (single-choice categories).
    void LockRemove();
    // One copy more or less in store, without touching the game state.
    void AddOne();
    void RemoveOne();
};

}  // namespace game
