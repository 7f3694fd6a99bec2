#pragma once
// One of a plot's four planting spots, and only its look: the soil sprite (white dry, grey
// watered), the crop picture standing on it and the ripe fruit of that picture. The plot keeps
// the rules and tells each spot what to show.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class SpriteRenderer;
}

namespace game {

class Soil : public gp::Component {
    GP_COMPONENT(Soil)
  public:
    static constexpr gp::Color kDry{1, 1, 1, 1};
    static constexpr gp::Color kWatered{0.8f, 0.8f, 0.8f, 1};

    gp::Handle<gp::SceneObject> plantTf;    // where the crop picture stands
    gp::Handle<gp::SceneObject> point;      // where the player stands to harvest here
    gp::Handle<gp::SpriteRenderer> soilSp;  // the soil sprite
    gp::Handle<gp::SceneObject> tree;       // the crop picture now shown, or none
    // The wet-earth picture shown while watered (with the grey tint), so a watered spot reads
    // as clearly darker; "" keeps the one picture for both.
    std::string wetSprite;

    void Describe(gp::Fields& f) override;

    // The player's stand point for this spot (the spot itself without one).
    gp::Vec2 PointPosition() const;
    // Where a harvested fruit starts its flight: the picture's "product", the picture, or (0, 0).
    gp::Vec2 ProductPosition() const;
    // Shows the spot (dug soil).
    void Show();
    // Hides the spot: no crop picture, dry soil, the spot itself hidden.
    void Hide();
    // Soil colour (and picture) by the day's watering.
    void SetWatered(bool watered);
    // Puts the template's picture on the spot, replacing any earlier one; false when missing.
    bool ShowCrop(const std::string& templatePath);
    // Shows or hides the ripe fruit of a stage-2 picture.
    void ShowFruit(bool value);
    // True when the fruit is shown.
    bool FruitShown() const;
    // Removes the crop picture.
    void ClearCrop();

  private:
    std::string drySprite_;  // the picture the spot had before it was first watered
    std::string treePath_;  // template of the picture now shown
};

}  // namespace game
