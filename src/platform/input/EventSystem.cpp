/*
 * Turns the frame's pointer events into presses, drags, clicks and taps. Down hit-tests once and
 * remembers the object and its handlers; Move and Up then talk to those handlers wherever the
 * finger goes, and Up hit-tests again to decide on a click or tap. Handlers can destroy components
 * while being called, so the stored pointers go through Live before use. Clear ends each press.
 */
#include "platform/input/EventSystem.h"

#include <memory>

#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/input/Tappable.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"

namespace gp {

namespace {
// The first component from `obj` upwards that handles the pointer and passes `want`.
template <class Pred>
std::pair<Component*, PointerHandler*> FindUp(SceneObject* obj, Pred want) {
    // Nearest object wins, and within one object the earlier component. The cast finds handlers
    // because they inherit PointerHandler beside Component; both pointers are returned since the
    // handle needs the Component and the calls need the handler.
    for (SceneObject* o = obj; o; o = o->parent())
        for (auto& c : o->components()) {
            if (c->destroyed()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && want(h)) return {c.get(), h};
        }
    return {nullptr, nullptr};
}

gp::Handle<Component> HandleOf(Component* c) {
    return c ? c->HandleAs<Component>() : gp::Handle<Component>();
}
}  // namespace

void EventSystem::Update(float) {
    const auto& events = Input::Get().frameEvents();
    if (events.empty()) return;
    // Hit tests read interface rectangles, so layout must be current before the first event.
    // Frames without events skip this cost.
    UiLayout::Run(world());
    for (const auto& e : events) Handle(static_cast<int>(e.action), e.position);
}

PointerEvent EventSystem::MakeEvent(Vec2 screen) const {
    CameraView view = Camera::MainView(world());
    PointerEvent e;
    e.screen = screen;
    e.world = view.ScreenToWorld(screen);
    e.pressScreen = pressScreen_;
    e.pressWorld = pressWorld_;
    e.hit = pressObject_.get();
    return e;
}

// A raw PointerHandler pointer cannot tell that its component is gone, so the component's handle
// is checked first. Call this again after any callback that might destroy the component.
PointerHandler* EventSystem::Live(const gp::Handle<Component>& h, PointerHandler* p) const {
    Component* c = h.get();
    if (!c || c->destroyed() || !p) return nullptr;
    return p;
}

void EventSystem::Handle(int action, Vec2 screen) {
    switch (static_cast<PointerAction>(action)) {
        case PointerAction::Down:
            Down(screen);
            break;
        case PointerAction::Move:
            Move(screen);
            break;
        case PointerAction::Up:
            Up(screen);
            break;
    }
}

// Leaves lastHit_ alone, so lastPressHit still answers after the release.
void EventSystem::Clear() {
    pressObject_.Reset();
    clickComp_.Reset();
    dragComp_.Reset();
    click_ = drag_ = nullptr;
    pressed_ = dragging_ = false;
}

void EventSystem::Down(Vec2 screen) {
    if (pressed_) Up(screen);  // a lost release: finish the old press first
    Clear();
    pressed_ = true;
    pressScreen_ = screen;
    lastScreen_ = screen;
    // The press position is stored before MakeEvent runs, because MakeEvent copies it into every
    // event of this press.
    pressWorld_ = Camera::MainView(world()).ScreenToWorld(screen);
    lastHit_ = HitTester::Test(world(), screen);
    // A press on nothing still counts as pressed, but with no handlers or object its moves and
    // release reach nobody.
    if (!lastHit_) return;
    pressObject_ = lastHit_.object->handle();
    pressUi_ = lastHit_.ui;
    if (pressUi_) {
        // Click and drag handlers are looked up separately, so a button inside a draggable panel
        // can take the click while the panel takes the drag.
        auto [cc, ch] =
            FindUp(lastHit_.object, [](PointerHandler* h) { return h->AcceptsPointer() && !h->WantsDrag(); });
        auto [dc, dh] =
            FindUp(lastHit_.object, [](PointerHandler* h) { return h->AcceptsPointer() && h->WantsDrag(); });
        // A control that both clicks and drags (a slider) is found as a drag handler.
        if (!ch && dh) {
            cc = dc;
            ch = dh;
        }
        clickComp_ = HandleOf(cc);
        click_ = ch;
        dragComp_ = HandleOf(dc);
        drag_ = dh;
    } else {
        // In the world only the hit object itself is searched, not its parents, and the first
        // enabled drag component wins. Taps need no handler here; Up finds the Tappable
        // components.
        for (auto& c : lastHit_.object->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && h->WantsDrag() && h->AcceptsPointer()) {
                dragComp_ = HandleOf(c.get());
                drag_ = h;
                break;
            }
        }
    }
    PointerEvent e = MakeEvent(screen);
    if (PointerHandler* h = Live(clickComp_, click_)) h->OnPointerDown(e);
    // When one handler serves both roles it hears the press once.
    if (PointerHandler* h = Live(dragComp_, drag_); h && h != click_) h->OnPointerDown(e);
}

void EventSystem::Move(Vec2 screen) {
    if (!pressed_) return;
    lastScreen_ = screen;
    PointerHandler* h = Live(dragComp_, drag_);
    if (!h) return;
    PointerEvent e = MakeEvent(screen);
    if (!dragging_) {
        // Distance is taken from the press point, so slow movement adds up. With a threshold of 8,
        // 7.9 pixels wait and 8 start the drag; the zero check keeps a threshold of 0 from
        // starting one without movement.
        float dist = (screen - pressScreen_).Length();
        if (dist <= 0 || dist < h->DragThreshold()) return;
        dragging_ = true;
        h->OnBeginDrag(e);
        // OnBeginDrag may have destroyed the component. If it is still there, the same event also
        // counts as the first drag step.
        if (!Live(dragComp_, drag_)) return;
    }
    h->OnDrag(e);
}

void EventSystem::Up(Vec2 screen) {
    if (!pressed_) return;
    if (!(screen == lastScreen_)) Move(screen);  // the release moved the finger one last time
    PointerEvent e = MakeEvent(screen);
    // Read after the Move above, which can itself start a drag: a press at x 0 released at x 20
    // with no move between is a drag, not a click.
    bool wasDragging = dragging_;
    if (wasDragging)
        if (PointerHandler* h = Live(dragComp_, drag_)) h->OnEndDrag(e);
    PointerHandler* click = Live(clickComp_, click_);
    if (click) click->OnPointerUp(e);
    if (PointerHandler* h = Live(dragComp_, drag_); h && h != click) h->OnPointerUp(e);
    // Without a drag handler no drag ever starts, so a finger may wander any distance and still
    // click or tap if it comes back to the target.
    if (!wasDragging && pressObject_) {
        HitResult up = HitTester::Test(world(), screen);
        if (pressUi_) {
            // Live is asked again because OnPointerUp has just run and may have destroyed the
            // component.
            if (up.ui && click && Live(clickComp_, click_)) {
                auto [cc, ch] = FindUp(up.object, [](PointerHandler* h) { return h->AcceptsPointer(); });
                // The same control under the finger at both ends of the tap.
                auto [pc, ph] =
                    FindUp(pressObject_.get(), [](PointerHandler* h) { return h->AcceptsPointer(); });
                // Comparing controls rather than elements lets a press on a button's label and a
                // release on its background count as one click.
                if (cc && cc == pc) click->OnPointerClick(e);
            }
        } else if (!up.ui && up.object == pressObject_.get()) {
            // Every tappable component of the object hears the tap; keep them alive meanwhile.
            std::vector<std::shared_ptr<Component>> comps(up.object->components().begin(),
                                                          up.object->components().end());
            for (auto& c : comps) {
                // Checked at each turn, since an earlier OnTap may have disabled or destroyed a
                // later component.
                if (c->destroyed() || !c->IsActiveAndEnabled()) continue;
                if (auto* t = dynamic_cast<Tappable*>(c.get())) t->OnTap(e);
            }
        }
    }
    Clear();
}

}  // namespace gp
