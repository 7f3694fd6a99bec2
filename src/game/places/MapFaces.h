#pragma once
// What the map's villager and animal markers need beyond one picture each: a villager's face
// drawn from the parts of its own figure, and the side-by-side layout of several markers that
// share one spot on the map.
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace gp {
class SceneObject;
class World;
}  // namespace gp

namespace game {

struct PersonSaveData;

// Builds the actor template with the appearance `look` out of sight, and redraws the head of
// that figure (skin, hair, eyes, eyebrows, mouth, beard or cheeks, hat, glasses) as interface
// images in a child "face" of `marker`, fitted into `box` canvas units around the marker's
// centre. The figure is built inactive and thrown away: it wakes no component, plays no clip
// and draws no random number. Returns the face object (nullptr when the figure has no head).
gp::SceneObject* DrawMapFace(gp::World& world, gp::SceneObject* marker, const PersonSaveData& look, gp::Vec2 box);

// Where `count` markers of `size` go around `centre`: rows of at most `perRow`, centred on the
// point, `gap` apart, later rows below; the whole group is then moved inside `bounds` and off
// every rectangle of `keepOut` (when a move fits). Centres, in the space of the arguments.
std::vector<gp::Vec2> LayOutMarkers(int count, gp::Vec2 centre, gp::Vec2 size, float gap, int perRow,
                                    const gp::Rect& bounds, const std::vector<gp::Rect>& keepOut);

// The rectangle around markers of `size` centred at `centres`.
gp::Rect MarkersRect(const std::vector<gp::Vec2>& centres, gp::Vec2 size);

}  // namespace game
