#pragma once
// The highlight of a chosen tile, shared by the bag, chest and tool tiles: the tile squashes
// and springs back while its icon rocks from side to side until the tile is let go.
namespace gp {
class SceneObject;
}

namespace game::TileHighlight {

// Squash-and-spring on the tile, endless rocking on the icon (none: the tile alone).
void Start(gp::SceneObject& tile, gp::SceneObject* icon);
// Stops both and puts the tile and its icon back at rest.
void Stop(gp::SceneObject& tile, gp::SceneObject* icon);

}  // namespace game::TileHighlight
