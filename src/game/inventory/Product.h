#pragma once
// One flying item icon. Every flight has the same shape: a horizontal move to the target's x
// over the whole flight time, a rise to an apex, then a fall onto the landing height; the end
// of the fall runs the flight's landing step, and the icon is destroyed.
#include <functional>
#include <string>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/tween/Tween.h"

namespace gp {
class Canvas;
class Image;
}  // namespace gp

namespace game {

class BagManager;
class GameManager;

class Product : public gp::Component {
    GP_COMPONENT(Product)
  public:
    gp::Ease easeX = gp::Ease::Linear;    // horizontal move
    gp::Ease easeY1 = gp::Ease::OutQuad;  // rise
    gp::Ease easeY2 = gp::Ease::InQuad;   // fall
    float time = 0.7f;                    // seconds of a whole flight
    std::string itemName;
    NameList::ItemType type = NameList::ItemType::_14None;  // authored, not used by the flights
    gp::Handle<gp::Image> image;
    gp::Handle<gp::Canvas> canvas;
    gp::Component* slotQuest = nullptr;  // the target quest slot (checked through slotQuestObj)
    gp::Tween tx, ty1, ty2;
    GameManager* gm = nullptr;
    gp::Handle<gp::SceneObject> bounceTransform;  // the trash bin to bounce on landing
    int numItem = 0;
    // Called once when the icon goes (landed or destroyed early); the chest uses it to know
    // what is still on its way to the bag.
    std::function<void()> onGone;
    // Items this icon still owes the bag, and the bag: an icon removed before it lands (the
    // player travelled mid-flight) still delivers them, so a harvest is never lost in the air.
    int undelivered = 0;
    gp::Handle<BagManager> bagTarget;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Shows the item's sprite at a world position.
    void SetProduct(const std::string& name, const std::string& sprite, gp::Vec2 position);
    void OnCollectToBag(int num, bool scale1);
    void OnCollectToStorage();
    void OnCollectToQuest(gp::Component* slot, int num);
    void OnCollectToCharTrade(gp::SceneObject* target);
    void OnGoToTrashBin(gp::SceneObject* bin);
    void ChangeOrderLayer(const std::string& layerName, int order);

    // Landing steps.
    void MoveToBag();
    void MoveToStorage();
    void MoveToQuestSlot();
    void MoveToTrashBin();

  private:
    // The common arc: to (target.x, landingY) through apexY, rising for riseShare of the time.
    void Fly(gp::Vec2 target, float apexY, float riseShare, float landingY, std::function<void()> landing);
    void Finish();
    void PlaySfx(const char* name, float volume) const;
    gp::Handle<gp::SceneObject> slotQuestObj_;
    bool gone_ = false;
};

}  // namespace game
