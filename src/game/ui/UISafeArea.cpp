/*
 * Turns the screen's safe area into canvas-unit margins and applies them to this element and,
 * reversed, to the chosen children. Update compares the current screen values with those CheckUI
 * last recorded and lays out again only when one differs.
 */
#include "game/ui/UISafeArea.h"

#include "platform/render/Screen.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasScaler.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace game {

void UISafeArea::Describe(gp::Fields& f) {
    f("fullRectTransform", fullRectTransform);
}

void UISafeArea::Awake() {
    CheckUI();
}

void UISafeArea::Update(float) {
    gp::Rect s = gp::Screen::SafeArea();
    if (gp::Screen::Width() != seenWidth_ || gp::Screen::Height() != seenHeight_ || s.x != seenArea_.x ||
        s.y != seenArea_.y || s.w != seenArea_.w || s.h != seenArea_.h || CanvasScale() != seenScale_)
        CheckUI();
}

// Screen pixels per canvas unit of the canvas this element belongs to.
float UISafeArea::CanvasScale() const {
    // Walks up from the element itself to the nearest draw root, passing over canvases that are
    // not one. No root, no scaler or a scale of 0 or less gives 1, so the margins can be divided
    // by the result.
    for (const gp::SceneObject* o = &object(); o; o = o->parent()) {
        auto* canvas = o->GetComponent<gp::Canvas>();
        if (!canvas || !canvas->IsDrawRoot()) continue;
        if (auto* scaler = o->GetComponent<gp::CanvasScaler>()) {
            float k = scaler->ScaleFor(static_cast<float>(gp::Screen::Width()),
                                       static_cast<float>(gp::Screen::Height()));
            return k > 0 ? k : 1.0f;
        }
        return 1.0f;
    }
    return 1.0f;
}

void UISafeArea::CheckUI() {
    const gp::Rect s = gp::Screen::SafeArea();
    const float W = static_cast<float>(gp::Screen::Width());
    const float H = static_cast<float>(gp::Screen::Height());
    seenArea_ = s;
    seenWidth_ = gp::Screen::Width();
    seenHeight_ = gp::Screen::Height();
    seenScale_ = CanvasScale();
    const float k = seenScale_;
    // Margins in canvas units: left, bottom, right, top.
    const gp::Vec2 low{s.x / k, s.y / k};
    // On a screen 2400 pixels wide with s.x 100, s.w 2200 and k 2, low.x is 50 and high.x is -50.
    const gp::Vec2 high{(s.x + s.w - W) / k, (s.y + s.h - H) / k};
    if (auto* rt = GetComponent<gp::RectTransform>()) {
        if (rt->anchorMin.x == rt->anchorMax.x && rt->anchorMin.y == rt->anchorMax.y) {
            // Taken only once: later checks start from this position, so the margins replace each
            // other instead of adding up.
            if (!haveBase_) basePosition_ = rt->anchoredPosition;
            haveBase_ = true;
            // In from the left or bottom edge by its margin, from the right or top by its own.
            auto shift = [](float anchor, float lowMargin, float highMargin) {
                // An anchor between 0 and 1, such as a centred 0.5, belongs to neither edge and
                // does not move.
                return anchor <= 0 ? lowMargin : anchor >= 1 ? highMargin : 0.0f;
            };
            rt->SetAnchoredPosition({basePosition_.x + shift(rt->anchorMin.x, low.x, high.x),
                                     basePosition_.y + shift(rt->anchorMin.y, low.y, high.y)});
        } else {
            rt->SetOffsetMin(low);
            rt->SetOffsetMax(high);
        }
    }
    for (auto& h : fullRectTransform)
        if (auto* child = h.get()) {
            child->SetOffsetMin({-low.x, -low.y});
            child->SetOffsetMax({-high.x, -high.y});
        }
}

}  // namespace game
