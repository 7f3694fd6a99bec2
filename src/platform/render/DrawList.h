#pragma once
// The order in which everything is drawn, back to front, shared by drawing and hit-testing:
// world items (sprites, particle effects, canvases drawn with the camera or in the world) by
// (sorting layer, order, depth - farther first, tree order), then overlay canvases by their
// order; inside a canvas its images and texts in tree order.
#include <vector>

namespace gp {

class Component;
class World;

struct DrawItem {
    enum class Kind { Sprite, Particles, Graphic };
    Kind kind;
    Component* component;
    float groupAlpha = 1.0f;                               // the fading groups above a graphic
    bool raycastable = true;                               // no group above it lets taps pass through
    bool clipped = false;                                  // a mask above it limits it to `clip`
    float clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // screen pixels
    // Whether a screen point is inside the mask (always, when there is none).
    bool ClipContains(float x, float y) const {
        return !clipped || (x >= clipX0 && x <= clipX1 && y >= clipY0 && y <= clipY1);
    }
};

class DrawList {
  public:
    // Builds the list for the world as it is now (the layout pass should have run).
    static void Build(const World& world, std::vector<DrawItem>& out);
};

// A sortable key of a world item: layer, order, depth, place in the tree.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;  // -z: larger z is farther and drawn first
    int tree = 0;
    bool operator<(const SortKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (depth != o.depth) return depth < o.depth;
        return tree < o.tree;
    }
};

}  // namespace gp
