#pragma once
// Makes an object with a BoxCollider2D tappable from code or content: listeners added with
// AddListener and authored actions ("onTap") run on each tap.
#include <functional>
#include <vector>

#include "platform/input/Tappable.h"
#include "platform/render/ui/UiAction.h"
#include "platform/scene/Component.h"

namespace gp {

class TapReceiver : public Component, public Tappable {
    GP_COMPONENT(TapReceiver)
  public:
    std::vector<UiAction> onTap;

    void Describe(Fields& f) override;
    void OnTap(const PointerEvent& e) override;
    // Returns an id for RemoveListener.
    int AddListener(std::function<void(const PointerEvent&)> fn);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }

  private:
    std::vector<std::pair<int, std::function<void(const PointerEvent&)>>> listeners_;
    int nextId_ = 1;
};

}  // namespace gp
