/*
 * Redraws a figure's head as interface images and works out where groups of map markers go. For a
 * face, the visible head sprites are collected in the head's own space, sorted by drawing order,
 * and copied one by one as images scaled to the box. For a layout, rows are placed around the
 * centre, and the group is then shifted as a whole, first into the bounds and then off the blocked
 * rectangles. Both halves build their bounding boxes with the same growing helper.
 */
#include "game/places/MapFaces.h"

#include <algorithm>
#include <cmath>

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

namespace {

constexpr float kPixelsPerUnit = 100;  // world sprites are drawn at 100 pixels per unit

// One sprite of the head, in the head's own space.
struct FacePart {
    // Points into the temporary figure, so it is valid only until the holder is destroyed.
    const gp::SpriteRenderer* sr;
    gp::Affine toHead;
    size_t order;  // place in the tree, for equal sorting orders
};

// Whether the sprite is drawn on the figure: it and every object up to the head are switched on.
bool ShownUnder(const gp::SpriteRenderer& sr, const gp::SceneObject* head) {
    if (sr.sprite.empty() || !sr.enabled()) return false;
    for (const gp::SceneObject* o = &sr.object(); o; o = o->parent()) {
        if (!o->activeSelf()) return false;
        if (o == head) return true;
    }
    // The walk ran out of parents without meeting the head, so the sprite is not part of it.
    return false;
}

// The first point sets the box instead of widening it; otherwise the origin would count as a point
// of every box. Top is y + h, as y grows upwards.
void Grow(gp::Rect& box, bool& any, gp::Vec2 p) {
    if (!any) {
        box = {p.x, p.y, 0, 0};
        any = true;
        return;
    }
    const float right = std::max(box.x + box.w, p.x), top = std::max(box.y + box.h, p.y);
    box.x = std::min(box.x, p.x);
    box.y = std::min(box.y, p.y);
    box.w = right - box.x;
    box.h = top - box.y;
}

}  // namespace

gp::SceneObject* DrawMapFace(gp::World& world, gp::SceneObject* marker, const PersonSaveData& look, gp::Vec2 box) {
    if (!marker) return nullptr;
    CharacterManager* cm = GameManager::Ins ? GameManager::Ins->characterManager : nullptr;
    const std::string path = cm ? cm->charTemplate : "actor/Character";

    // The figure is put together under a switched-off holder, so that none of it wakes.
    gp::SceneObject* holder = world.CreateObject("FaceWorkshop", marker);
    holder->SetActive(false);
    gp::SceneObject* actor = world.Instantiate(path, holder);
    Character* figure = actor ? actor->GetComponent<Character>() : nullptr;
    gp::SceneObject* head = figure ? figure->headTf.get() : nullptr;
    // Also reached when the template or its Character is missing. The marker itself stays, only
    // without a face.
    if (!head) {
        gp::Log::Error("MapManager: the actor \"" + path + "\" has no head to draw \"" + look.career + "\" from");
        world.Destroy(holder);
        return nullptr;
    }
    figure->ShowLook(look);

    // Taking out the head's own world transform makes the result independent of where the marker
    // stands and how it is scaled.
    const gp::Affine fromWorld = head->WorldMatrix().Inverse();
    std::vector<FacePart> parts;
    gp::Rect bounds;
    bool any = false;
    for (const gp::SpriteRenderer* sr : head->GetComponentsInChildren<gp::SpriteRenderer>(true)) {
        if (!ShownUnder(*sr, head)) continue;
        FacePart part{sr, fromWorld * sr->object().WorldMatrix(), parts.size()};
        const gp::Rect r = sr->LocalRect();
        for (gp::Vec2 corner : {gp::Vec2{r.x, r.y}, gp::Vec2{r.x + r.w, r.y}, gp::Vec2{r.x, r.y + r.h},
                                gp::Vec2{r.x + r.w, r.y + r.h}})
            Grow(bounds, any, part.toHead.Apply(corner));
        parts.push_back(part);
    }
    // Images are created in this order, so lower sorting orders come first. The sort must be
    // stable: sprites of equal order keep the sequence in which they were collected.
    std::stable_sort(parts.begin(), parts.end(), [](const FacePart& a, const FacePart& b) {
        return a.sr->sortingOrder < b.sr->sortingOrder;
    });

    gp::SceneObject* face = world.CreateObject("face", marker);
    auto* faceRect = face->AddComponent<gp::RectTransform>();
    faceRect->sizeDelta = box;
    // Canvas units per world unit: the whole head fits the box.
    const float k = (bounds.w > 0 && bounds.h > 0) ? std::min(box.x / bounds.w, box.y / bounds.h) : kPixelsPerUnit;
    // Piece positions are measured from the middle of the bounds, not from the head's origin,
    // which centres the face on the marker.
    const gp::Vec2 mid{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
    for (const FacePart& part : parts) {
        const gp::SpriteRenderer& sr = *part.sr;
        const gp::Affine& m = part.toHead;
        // Splits the matrix into scale and rotation: sx is the length of the x axis, sy the
        // determinant over sx, negative for a mirrored part. With a = 0, b = 2, c = -3, d = 0 this
        // gives sx = 2, sy = 6 / 2 = 3 and a turn of 90 degrees. An sx of zero skips the division.
        const float sx = std::hypot(m.a, m.b);
        const float sy = sx > 0 ? (m.a * m.d - m.b * m.c) / sx : 0;
        gp::SceneObject* piece = world.CreateObject(sr.object().name(), face);
        auto* rect = piece->AddComponent<gp::RectTransform>();
        // A flipped sprite is the same rectangle mirrored about its pivot's column or row.
        rect->pivot = {sr.flipX ? 1 - sr.pivot.x : sr.pivot.x, sr.flipY ? 1 - sr.pivot.y : sr.pivot.y};
        // k goes into size and position only; localScale carries the part's own scale and flip, so
        // k is not applied twice.
        rect->sizeDelta = {sr.DrawSize().x * k, sr.DrawSize().y * k};
        rect->anchoredPosition = {(m.tx - mid.x) * k, (m.ty - mid.y) * k};
        piece->localScale = {sr.flipX ? -sx : sx, sr.flipY ? -sy : sy};
        piece->localRotation = std::atan2(m.b, m.a) * 180.0f / 3.14159265f;
        auto* image = piece->AddComponent<gp::Image>();
        image->sprite = sr.sprite;
        image->color = sr.color;
        image->raycastTarget = false;
    }
    // Must follow the loop above, which still reads the figure's sprites through the parts.
    world.Destroy(holder);
    return face;
}

std::vector<gp::Vec2> LayOutMarkers(int count, gp::Vec2 centre, gp::Vec2 size, float gap, int perRow,
                                    const gp::Rect& bounds, const std::vector<gp::Rect>& keepOut) {
    std::vector<gp::Vec2> out;
    if (count <= 0) return out;
    perRow = std::max(1, perRow);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // The last row may be shorter and is centred by its own count: five markers at four per
        // row give rows of four and one.
        const int inRow = std::min(perRow, count - row * perRow);
        // Offset of the row's first marker from the centre. With width 50, gap 6 and three in the
        // row it is -56, so the markers stand at -56, 0 and 56.
        const float first = -(size.x + gap) * static_cast<float>(inRow - 1) / 2;
        out.push_back({centre.x + first + (size.x + gap) * static_cast<float>(i % perRow),
                       centre.y - (size.y + gap) * static_cast<float>(row)});
    }
    // The group's rectangle, and moves of the whole group.
    const gp::Rect group = MarkersRect(out, size);
    // The left and bottom checks come second and include the shift so far, so a group larger than
    // the bounds lines up with their left or bottom edge.
    auto fitInside = [&](gp::Rect g) {
        gp::Vec2 d{0, 0};
        if (g.x + g.w > bounds.x + bounds.w) d.x = bounds.x + bounds.w - (g.x + g.w);
        if (g.x + d.x < bounds.x) d.x = bounds.x - g.x;
        if (g.y + g.h > bounds.y + bounds.h) d.y = bounds.y + bounds.h - (g.y + g.h);
        if (g.y + d.y < bounds.y) d.y = bounds.y - g.y;
        return d;
    };
    auto moved = [](gp::Rect g, gp::Vec2 d) { return gp::Rect{g.x + d.x, g.y + d.y, g.w, g.h}; };
    auto overlaps = [](const gp::Rect& a, const gp::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // The small tolerance keeps a group that was moved exactly onto an edge from failing through
    // float rounding.
    auto inside = [&](const gp::Rect& g) {
        return g.x >= bounds.x - 0.01f && g.y >= bounds.y - 0.01f && g.x + g.w <= bounds.x + bounds.w + 0.01f &&
               g.y + g.h <= bounds.y + bounds.h + 0.01f;
    };
    gp::Vec2 shift = fitInside(group);
    // Each way out is tested against all blocked rectangles, so leaving one never lands on
    // another. If no way fits, the shift stays as it is and the overlap remains. For a block from
    // x = 0 to 10, a group from 5 to 25 and gap 6, the sideways moves are -31 and 11.
    for (const gp::Rect& k : keepOut) {
        gp::Rect g = moved(group, shift);
        if (!overlaps(g, k)) continue;
        // The shortest of the four ways out that keeps the group inside the bounds.
        const gp::Vec2 ways[] = {{k.x - gap - (g.x + g.w), 0},
                                 {k.x + k.w + gap - g.x, 0},
                                 {0, k.y - gap - (g.y + g.h)},
                                 {0, k.y + k.h + gap - g.y}};
        const gp::Vec2* best = nullptr;
        for (const gp::Vec2& w : ways) {
            gp::Rect after = moved(g, w);
            bool clear = inside(after);
            for (const gp::Rect& other : keepOut) clear = clear && !overlaps(after, other);
            if (!clear) continue;
            if (!best || std::hypot(w.x, w.y) < std::hypot(best->x, best->y)) best = &w;
        }
        if (best) shift = {shift.x + best->x, shift.y + best->y};
    }
    for (gp::Vec2& p : out) p = {p.x + shift.x, p.y + shift.y};
    return out;
}

// Two opposite corners per marker are enough, since the rectangles are upright. No centres give
// the default rectangle.
gp::Rect MarkersRect(const std::vector<gp::Vec2>& centres, gp::Vec2 size) {
    gp::Rect box;
    bool any = false;
    for (gp::Vec2 c : centres) {
        Grow(box, any, {c.x - size.x / 2, c.y - size.y / 2});
        Grow(box, any, {c.x + size.x / 2, c.y + size.y / 2});
    }
    return box;
}

}  // namespace game
