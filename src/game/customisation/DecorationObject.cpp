/*
 * Handles the dragging of one free object and its drop onto the fitted placement. The Draggable's
 * callbacks lead to StartDrag, Draging and StopDrag, which leave the fitting and the dimming of
 * the other objects to the manager. The placement is detached from the object at the first drag,
 * so the two can lie apart until the drop brings the object to it. The new position goes into the
 * record found by the index in data.
 */
#include "game/customisation/DecorationObject.h"

#include "game/core/SaveManager.h"
#include "game/customisation/DecorationManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Draggable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The drawing order of the dragged object, over everything else of the room.
constexpr int kDragOrder = 10;
}  // namespace

void DecorationObject::Describe(gp::Fields& f) {
    f("decType", decType);
}

// Takes its parts, remembers the authored order and the footprint's offset, and starts locked.
void DecorationObject::Awake() {
    gp::SceneObject& o = object();
    if (auto* c = o.GetComponent<gp::BoxCollider2D>()) col = c->HandleAs<gp::BoxCollider2D>();
    if (auto* d = o.GetComponent<gp::Draggable>()) quickDrag = d->HandleAs<gp::Draggable>();
    if (auto* s = o.GetComponent<gp::SpriteRenderer>()) sp = s->HandleAs<gp::SpriteRenderer>();
    if (sp) order = sp->sortingOrder;
    if (gp::SceneObject* p = o.FindChild("place")) {
        place = p->handle();
        if (gp::SceneObject* s = p->FindChild("shadow")) {
            dif = s->localPosition;
            if (auto* r = s->GetComponent<gp::SpriteRenderer>()) shadow = r->HandleAs<gp::SpriteRenderer>();
        }
    }
    if (!place || !shadow)
        gp::Log::WarnOnce("deco-place:" + o.name(),
                          "DecorationObject: \"" + o.name() + "\" has no \"place/shadow\" footprint.");
    SetAvailable(false);
}

void DecorationObject::OnEnable() {
    Subscribe(true);
}

void DecorationObject::OnDisable() {
    Subscribe(false);
}

// The callbacks hold a plain this pointer, so they are cleared when the component is disabled.
void DecorationObject::Subscribe(bool on) {
    gp::Draggable* d = quickDrag.get();
    if (!d) return;
    if (!on) {
        d->onDragStart = nullptr;
        d->onDrag = nullptr;
        d->onDragEnd = nullptr;
        return;
    }
    d->onDragStart = [this](gp::Vec2) { StartDrag(); };
    d->onDrag = [this](gp::Vec2) { Draging(); };
    d->onDragEnd = [this](gp::Vec2) { StopDrag(); };
}

// Without a footprint picture the object's own picture counts, and without either the box has no
// size, so Fit treats the object as a point.
gp::Rect DecorationObject::Bounds() const {
    if (shadow) return shadow->WorldBounds();
    if (sp) return sp->WorldBounds();
    const gp::Vec2 p = object().position();
    return {p.x, p.y, 0, 0};
}

void DecorationObject::SetAvailable(bool val) {
    if (quickDrag) quickDrag->SetEnabled(val);
    if (col) col->SetEnabled(val);
}

void DecorationObject::EnableObject(bool val) {
    SetAvailable(val);
    const float alpha = val ? 1.0f : kDimAlpha;
    if (sp) sp->color.a = alpha;
    if (decType == DecType::floorobj && shadow && sp) shadow->color = sp->color;
}

void DecorationObject::Remove() {
    // After a drag the placement is the manager's child, so it goes on its own.
    if (place && place->parent() != &object()) world().Destroy(place.get());
    world().Destroy(&object());
}

void DecorationObject::StartDrag() {
    if (sp) sp->sortingOrder = kDragOrder;
    DecorationManager* m = manager.get();
    // As a child of the manager the placement no longer moves along with the dragged object, so it
    // can stay inside the area while the object leaves it.
    if (place && m) place->SetParent(&m->object(), true);
    if (m) m->SelectObject(this);
}

void DecorationObject::Draging() {
    if (DecorationManager* m = manager.get()) m->CheckPlacing();
}

void DecorationObject::StopDrag() {
    if (sp) sp->sortingOrder = order;
    DecorationManager* m = manager.get();
    // The last step's fitting, so the drop lands where the footprint shows.
    if (m) m->CheckPlacing();
    const gp::Vec2 target = place ? place->position() : object().position();
    // Only floor objects bounce: released at y 2.5 over a placement at y -1, the lift is 3.5 and
    // exceeds kBounceLift. Without a placement the target is the object's own position, so the
    // lift is 0.
    bounce = decType == DecType::floorobj && object().position().y - target.y > kBounceLift;
    if (bounce && SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx("move", 1.0f);
    // The handle is looked up again at the end, because the object may be removed while it is
    // still dropping.
    world().tweens().Move(&object(), target, kDropSeconds).OnComplete([self = HandleAs<DecorationObject>()] {
        if (DecorationObject* o = self.get()) o->MoveComplete();
    });
    // The target is recorded at once, not when the tween ends, so the record does not depend on
    // the drop finishing.
    if (m)
        if (DecoData* d = m->Record(data)) d->position = target;
    if (m) m->DeselectObject();
}

void DecorationObject::MoveComplete() {
    if (!bounce) return;
    // Flattened to 80 percent height on landing, then stretched back with a slight overshoot from
    // OutBack.
    object().localScale = {1.0f, 0.8f};
    world().tweens().ScaleY(&object(), 1.0f, kSquashSeconds).SetEase(gp::Ease::OutBack);
}

}  // namespace game
