#pragma once
// The energy bar of the interface and the only place where SaveData::energy changes. Its fill
// image is energy / maxEnergy * 100 + 11 px wide (11 when empty, 111 when full); changes glide
// to the new width over one second. Reached as GameManager::Ins->uiManager->energy.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace gp {
class Image;
}

namespace game {

class SaveManager;

class EnergyBar : public gp::Component {
    GP_COMPONENT(EnergyBar)
  public:
    gp::Handle<gp::Image> bar;
    SaveManager* save = nullptr;

    static constexpr float kWidthAnimSeconds = 1.0f;

    void Describe(gp::Fields& f) override;
    void Start() override;

    // Sets the bar's width at once from the record.
    void InitEnergy();
    // Adds num (negative spends), clamps to 0..maxEnergy, stores it and animates the bar.
    void SetEnergy(int num);
    bool IsEmpty() const;
    bool IsMax() const;

    // The bar width for an energy value.
    static float WidthFor(int energy, int maxEnergy);
    // The bar's current width (0 without a bar).
    float BarWidth() const;

  private:
    bool TakeSave();
    void SetBarWidth(float w);
    gp::Tween anim_;
};

}  // namespace game
