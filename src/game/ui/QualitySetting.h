#pragma once
// The graphics quality choice of the settings panel: low, medium or high (the device's quality
// levels 1, 2 and 3). The level decides how many particles the effects throw and is kept in
// the preference "quality", so the next start applies it again.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Toggle;
}

namespace game {

class SaveManager;

class QualitySetting : public gp::Component {
    GP_COMPONENT(QualitySetting)
  public:
    static constexpr const char* kKey = "quality";

    gp::Handle<gp::Toggle> high;
    gp::Handle<gp::Toggle> medium;
    gp::Handle<gp::Toggle> low;
    SaveManager* save = nullptr;

    void Describe(gp::Fields& f) override;
    void Start() override;

    void SetLow(bool value);
    void SetMedium(bool value);
    void SetHigh(bool value);

    // Applies the stored level (at start-up, before anything is drawn).
    static void ApplyStored(SaveManager& save);

  private:
    void Set(int level, bool value);
    void ShowLevel(int level);
};

}  // namespace game
