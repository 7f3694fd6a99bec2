#pragma once
// Tints one sprite with a colour per day phase; offered to scene events (a sky, a window).
#include <map>
#include <string>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class SpriteRenderer;
}

namespace game {

class Atmosphere : public gp::Component {
    GP_COMPONENT(Atmosphere)
  public:
    gp::Handle<gp::SpriteRenderer> sp;
    std::map<TimeGame, gp::Color> colors;

    // Authored as {"colors": {"Morning": "#rrggbb", "Night": ...}}.
    void Describe(gp::Fields& f) override;
    // Logs the phase and the sprite, and gives the sprite the phase's colour.
    void SetAtmosphere(TimeGame time);
};

}  // namespace game
