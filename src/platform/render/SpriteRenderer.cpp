/*
 * Works out how large a sprite is drawn, where its rectangle lies and which tint it gets.
 * WorldBounds builds on LocalRect, which builds on DrawSize; that asks the current SpriteCache for
 * the picture's own size when the size field leaves a side open. Results are not stored, so
 * changed fields count from the next call.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteCache.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void SpriteRenderer::Describe(Fields& f) {
    f.Asset("sprite", sprite, AssetKind::Sprite);
    f("color", color);
    f("flipX", flipX);
    f("flipY", flipY);
    f("size", size);
    f("pivot", pivot);
    f("sortingLayer", sortingLayer);
    f("sortingOrder", sortingOrder);
    f("unlit", unlit);
    if (f.loading() && f.context() && !SortingLayers::Has(sortingLayer))
        f.context()->Error("sortingLayer", "unknown sorting layer \"" + sortingLayer + "\"");
}

Vec2 SpriteRenderer::DrawSize() const {
    if (size.x > 0 && size.y > 0) return size;
    // Stands in as one world unit square when there is no cache or no sprite name.
    Vec2 own{1, 1};
    if (SpriteCache* cache = SpriteCache::Current(); cache && !sprite.empty()) own = OwnSize(cache->Info(sprite));
    return DrawSizeFor(size, own);
}

Vec2 SpriteRenderer::OwnSize(const SpriteInfo& info) {
    return {info.width / 100.0f, info.height / 100.0f};
}

Vec2 SpriteRenderer::DrawSizeFor(Vec2 size, Vec2 own) {
    Vec2 s = size;
    // A size of (2, 0) with an own size of (4, 1) becomes (2, 0.5). The tests on own avoid
    // dividing by zero and then give a square.
    if (s.x <= 0 && s.y <= 0)
        s = own;
    else if (s.x <= 0)
        s.x = own.y > 0 ? s.y * own.x / own.y : s.y;  // one side given: keep the aspect
    else if (s.y <= 0)
        s.y = own.x > 0 ? s.x * own.y / own.x : s.x;
    return s;
}

Rect SpriteRenderer::LocalRect() const {
    Vec2 s = DrawSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::WorldBounds() const {
    Rect r = LocalRect();
    Affine m = object().WorldMatrix();
    // Rotation can make any corner the outermost, so all four are transformed.
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                 m.Apply({r.x + r.w, r.y + r.h})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Color SpriteRenderer::TintedColor() const {
    if (!material) return color;
    const Color& m = material->color;
    return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

}  // namespace gp
