/*
 * Gives one sprite the colour set for a day phase. Describe stores the colours under phase names,
 * and SetAtmosphere looks one up; a phase without an entry leaves the sprite's colour as it was.
 */
#include "game/time/Atmosphere.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/system/Log.h"

namespace game {

void Atmosphere::Describe(gp::Fields& f) {
    f("sp", sp);
    std::map<std::string, gp::Color> byName;
    if (!f.loading())
        for (const auto& [phase, color] : colors) byName[TimeGameName(phase)] = color;
    f("colors", byName);
    // Loaded colours are merged into the map, so phases not named keep their entry, and an unknown
    // name is reported and skipped.
    if (f.loading()) {
        for (const auto& [name, color] : byName) {
            TimeGame phase;
            if (TimeGameFromName(name, phase)) {
                colors[phase] = color;
            } else if (f.context()) {
                f.context()->Error("colors." + name, "not a day phase (Morning, Noon, Evening, Night)");
            }
        }
    }
}

void Atmosphere::SetAtmosphere(TimeGame time) {
    gp::Log::Info(std::string("set atmosphere ") + TimeGameName(time));
    gp::SpriteRenderer* sprite = sp.get();
    if (!sprite) return;
    gp::Log::Info(sprite->object().name());
    auto it = colors.find(time);
    if (it != colors.end()) sprite->color = it->second;
}

}  // namespace game
