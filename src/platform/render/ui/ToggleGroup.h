#pragma once
// Makes the toggles that name it behave like radio buttons: turning one on turns the others
// off; with allowSwitchOff false the one that is on cannot be turned off by a tap.
#include <vector>

#include "platform/scene/Component.h"

namespace gp {

class Toggle;

class ToggleGroup : public Component {
    GP_COMPONENT(ToggleGroup)
  public:
    bool allowSwitchOff = false;

    void Describe(Fields& f) override;
    // Called by a toggle that was turned on: turns the group's other toggles off.
    void NotifyOn(Toggle* on);
    // The group's toggles that are alive (they register when they wake).
    std::vector<Toggle*> Toggles() const;
    void Add(Toggle* t);
    void Remove(Toggle* t);

  private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace gp
