/*
 * Draws the fishing line between rod and water and takes it through one cast. ShowRope lays out
 * line and float with an endless bob, FishEat swaps the bob for a sinking tween whose end calls
 * StartFishing, and Pull asks the gauge for the result and lifts the line end. HideRope returns
 * everything to idle, which is also the state Awake sets. Bob and sinking share floatAnim_, so
 * each step kills the old tween before starting its own.
 */
#include "game/fishing/Rope.h"

#include <cmath>

#include "game/fishing/FishCircle.h"
#include "game/places/FieldLinks.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
void Show(gp::Handle<gp::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void Rope::Describe(gp::Fields& f) {
    f("hook", hook);
    f("rodPin", rodPin);
    f("endPin", endPin);
    f("fishFloat", fishFloat);
    f("floatTransform", floatTransform);
    f("fishCircle", fishCircle);
    f("line", line);
    f("bubbles", bubbles);
    f("surfacePos", surfacePos);
    f("pullPos", pullPos);
    f("lineWidth", lineWidth);
}

void Rope::Awake() { HideRope(); }

void Rope::OnDisable() {
    floatAnim_.Kill();
    pullAnim_.Kill();
}

void Rope::LateUpdate(float) {
    // The start moves to the rod tip before drawing, so the line does not trail behind the actor.
    if (rodPin && pin) rodPin->SetPosition(pin->position());
    DrawLine();
}

void Rope::DrawLine() {
    if (!line || !line->object().activeSelf() || !rodPin || !endPin) return;
    const gp::Vec2 from = rodPin->position();
    const gp::Vec2 to = endPin->position();
    const gp::Vec2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    gp::SceneObject& l = line->object();
    l.SetPosition(from);
    // The picture stands upright from its foot; turn it so that it points at the end.
    l.localRotation = std::atan2(d.y, d.x) * 57.29578f - 90.0f;
    // With the pivot at the foot, the height is simply the distance between the pins. An end
    // straight above gives 90 - 90 = 0 degrees, one to the right 0 - 90 = -90.
    line->pivot = {0.5f, 0.0f};
    line->size = {lineWidth, std::max(length, 0.001f)};
}

float Rope::LineLength() const {
    if (!line || !line->object().activeInHierarchy()) return 0;
    return line->size.y;
}

void Rope::ShowRope() {
    if (line) line->object().SetActive(true);
    Show(fishFloat, true);
    if (endPin) endPin->localPosition = surfacePos;
    if (fishFloat) fishFloat->localPosition = surfacePos;
    Show(hook, false);
    floatAnim_.Kill();
    pullAnim_.Kill();
    if (floatTransform) {
        // A bite leaves the height at 0, so it starts again from 1 and then swings between 1 and
        // 0.5.
        floatTransform->localScale = {1, 1};
        floatAnim_ = world().tweens().ScaleY(floatTransform.get(), 0.5f, 0.8f).SetLoops(-1, gp::LoopType::Yoyo);
    }
    if (bubbles) bubbles->Play();
    DrawLine();
    FieldLinks::PlaySfx("bubble", 1.0f);
}

void Rope::FishEat() {
    floatAnim_.Kill();
    if (bubbles) bubbles->Stop();
    FieldLinks::PlaySfx("waterpop", 1.0f);
    // Without a float picture there is no tween to wait for, so the gauge starts at once.
    if (!floatTransform) return StartFishing();
    floatAnim_ = world()
                     .tweens()
                     .ScaleY(floatTransform.get(), 0.0f, 0.8f)
                     .SetEase(gp::Ease::OutBack)
                     .OnComplete([self = HandleAs<Rope>()] {
                         if (Rope* r = self.get()) r->StartFishing();
                     });
}

void Rope::StartFishing() {
    if (FishCircle* c = fishCircle.get()) c->RandomStartPos();
    ropeReady = true;
}

bool Rope::Pull() {
    FishCircle* c = fishCircle.get();
    const bool caught = c && c->GetFish();
    Show(fishFloat, false);
    if (endPin) {
        endPin->localPosition = surfacePos;
        // The line end is fully up 0.25 + 0.35 = 0.6 seconds after the strike.
        pullAnim_ = world().tweens().Move(endPin.get(), pullPos, 0.35f, gp::Space::Local).SetDelay(0.25f);
    }
    return caught;
}

void Rope::ShowHook() { Show(hook, true); }

void Rope::HideRope() {
    floatAnim_.Kill();
    pullAnim_.Kill();
    if (bubbles) bubbles->Stop();
    if (line) line->object().SetActive(false);
    Show(fishFloat, false);
    Show(hook, false);
    if (FishCircle* c = fishCircle.get()) c->object().SetActive(false);
    ropeReady = false;
}

}  // namespace game
