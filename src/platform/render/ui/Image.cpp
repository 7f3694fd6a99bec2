/*
 * Describes the picture's fields and relates its rectangle to the sprite's pixel size, taken from
 * the current SpriteCache. One method resizes the rectangle to the sprite, the other fits the
 * sprite's proportions inside the rectangle without changing it.
 */
#include "platform/render/ui/Image.h"

#include "platform/render/SpriteCache.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace gp {

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Asset("sprite", sprite, AssetKind::Sprite);
    f("imageType", type);  // "type" names the component itself in content files
    f("fillMethod", fillMethod);
    f("fillOrigin", fillOrigin);
    f("fillAmount", fillAmount);
    f("fillClockwise", fillClockwise);
    f("preserveAspect", preserveAspect);
    f("sliceBorder", sliceBorder);
    f("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    SpriteCache* cache = SpriteCache::Current();
    if (!rt || !cache || sprite.empty()) return;
    const SpriteInfo& info = cache->Info(sprite);
    // Anchors must meet before the size is set, because sizeDelta is the whole size only then.
    rt->anchorMax = rt->anchorMin;
    rt->SetSizeDelta({info.width, info.height});
}

Rect Image::DrawRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{-50, -50, 100, 100};
    if (!preserveAspect || sprite.empty()) return r;
    SpriteCache* cache = SpriteCache::Current();
    if (!cache) return r;
    const SpriteInfo& info = cache->Info(sprite);
    // Keeps the divisions below from meeting a zero size.
    if (info.width <= 0 || info.height <= 0 || r.w <= 0 || r.h <= 0) return r;
    float spriteAspect = info.width / info.height;
    float rectAspect = r.w / r.h;
    // The wider sprite keeps the full width: 200x100 in a 100x100 rectangle becomes 100x50, raised
    // by 25 to stay centred.
    if (spriteAspect > rectAspect) {
        float h = r.w / spriteAspect;
        return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
    }
    float w = r.h * spriteAspect;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
}

}  // namespace gp
