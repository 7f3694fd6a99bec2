#pragma once
// A sprite drawn in the world: a picture by name, tinted by a colour (and by the global 2D
// light), flipped on either axis, at a size in world units (0 = the sprite's own size at 100
// pixels per unit) around a pivot (0..1 of the size; 0.5, 0.5 = centre), sorted by layer name,
// then order, then depth, then place in the tree.
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fadeable.h"
#include "platform/scene/Math.h"

namespace gp {

struct SpriteInfo;

class SpriteRenderer : public Component, public Fadeable {
    GP_COMPONENT(SpriteRenderer)
  public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    // Drawn at its own colour whatever the scene's light: lit lamps, glowing windows.
    bool unlit = false;
    // Shared tint multiplied with `color` (run time only; none by default).
    std::shared_ptr<Material> material;

    void Describe(Fields& f) override;
    float alpha() const override { return color.a; }
    void SetAlpha(float value) override { color.a = value; }

    // The drawn size in the object's local units.
    Vec2 DrawSize() const;
    // The drawn size for a `size` field (a side of 0: from `own`, keeping its aspect) and the
    // sprite's own size in world units; that own size of a sprite.
    static Vec2 DrawSizeFor(Vec2 size, Vec2 own);
    static Vec2 OwnSize(const SpriteInfo& info);
    // The drawn rectangle in local units (lower-left corner and size).
    Rect LocalRect() const;
    // The axis-aligned box around the drawn sprite in world units.
    Rect WorldBounds() const;
    // The colour after the material's tint.
    Color TintedColor() const;
};

}  // namespace gp
