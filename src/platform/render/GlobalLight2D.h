#pragma once
// The global 2D light: its colour times its intensity multiplies every world sprite and
// particle (never the interface). The first active light of the scene (then of the persistent
// objects) counts; without one the world is drawn as authored (white light).
// Sprites and particles on the interface layer ("UI") or on any layer after it belong to the
// interface (flying icons, a speaker's portrait, confetti over a panel) and are never lit.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace gp {

class World;

class GlobalLight2D : public Component {
    GP_COMPONENT(GlobalLight2D)
  public:
    Color color;
    float intensity = 1.0f;

    void Describe(Fields& f) override;
    // The light that tints the world now.
    static Color Current(const World& world);
    static GlobalLight2D* Find(const World& world);
    // Whether the light reaches sprites and particles on this sorting layer.
    static bool Lights(const std::string& sortingLayer);
    // The light for a sprite or particle effect on that layer (white on the interface layers).
    static Color For(const World& world, const std::string& sortingLayer);
};

}  // namespace gp
