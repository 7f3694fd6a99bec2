#pragma once
// The sprites a scene's first frame is expected to draw, and at what pixel size, read from the
// scene's file alone before anything of it is built or a window exists, so that its large
// pictures can be rasterised while the window opens (SpriteCache::RasteriseAhead).
//
// Only what the file says is followed: the first camera, and the sprite renderers of objects
// that are active, not built from a template and not rotated along the way. What the scene's
// components change when they start is not known here; a guess that turns out wrong costs
// only the work of a thread, since a picture is used only when it is asked for at its size.
// Safe on any thread: it reads files and builds nothing.
#include <string>
#include <vector>

#include "platform/render/SpriteCache.h"

namespace gp {

std::vector<SpriteCache::Expected> ScenePictures(const std::string& contentDir, const std::string& scene,
                                                 int screenWidth, int screenHeight);

}  // namespace gp
