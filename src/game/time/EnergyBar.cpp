/*
 * Keeps the stored energy and the width of the fill image in step. SetEnergy changes the record at
 * once and lets the picture follow by tween, while InitEnergy snaps the picture to the record.
 * Both fetch the save manager on demand, so neither depends on Start having run.
 */
#include "game/time/EnergyBar.h"

#include <algorithm>

#include "game/core/SaveManager.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void EnergyBar::Describe(gp::Fields& f) {
    f("bar", bar);
}

void EnergyBar::Start() {
    TakeSave();
}

bool EnergyBar::TakeSave() {
    if (!save) save = SaveManager::Ins;
    return save && save->data;
}

float EnergyBar::WidthFor(int energy, int maxEnergy) {
    if (maxEnergy <= 0) return 11.0f;  // a broken record must not divide by zero
    // Both operands are cast because an integer division would drop the fraction: 5 of 20 gives
    // 0.25 * 100 + 11 = 36, not 11.
    return static_cast<float>(energy) / static_cast<float>(maxEnergy) * 100.0f + 11.0f;
}

float EnergyBar::BarWidth() const {
    gp::Image* img = bar.get();
    gp::RectTransform* rt = img ? img->rectTransform() : nullptr;
    return rt ? rt->sizeDelta.x : 0.0f;
}

void EnergyBar::SetBarWidth(float w) {
    gp::Image* img = bar.get();
    gp::RectTransform* rt = img ? img->rectTransform() : nullptr;
    if (rt) rt->SetSizeDelta({w, rt->sizeDelta.y});
}

void EnergyBar::InitEnergy() {
    if (!TakeSave()) return;
    // A tween still running would overwrite the width set below on its next step.
    anim_.Kill();
    SetBarWidth(WidthFor(save->data->energy, save->data->maxEnergy));
}

void EnergyBar::SetEnergy(int num) {
    if (!TakeSave()) return;
    SaveData& d = *save->data;
    // The sum is taken in 64 bits so a large num cannot overflow before the clamp. With 15 of 20,
    // adding 10 gives 25 and stores 20; spending 30 gives -15 and stores 0.
    const long long sum = static_cast<long long>(d.energy) + num;
    d.energy = static_cast<int>(std::clamp<long long>(sum, 0, std::max(0, d.maxEnergy)));

    gp::Image* img = bar.get();
    if (!img) return;
    anim_.Kill();
    const float to = WidthFor(d.energy, d.maxEnergy);
    // The setter runs in later frames, so it holds a handle and looks the image up at each step
    // instead of keeping a raw pointer.
    gp::Handle<gp::Image> target = bar;
    anim_ = world().tweens().To(
        BarWidth(), to, kWidthAnimSeconds,
        [target](float w) {
            gp::Image* i = target.get();
            gp::RectTransform* rt = i ? i->rectTransform() : nullptr;
            if (rt) rt->SetSizeDelta({w, rt->sizeDelta.y});
        },
        gp::TweenTarget(static_cast<gp::Component*>(img)));
}

bool EnergyBar::IsEmpty() const {
    SaveManager* s = save ? save : SaveManager::Ins;
    // Without a record the bar counts as empty, and IsMax is false as well.
    return !s || !s->data || s->data->energy <= 0;
}

bool EnergyBar::IsMax() const {
    SaveManager* s = save ? save : SaveManager::Ins;
    return s && s->data && s->data->energy >= s->data->maxEnergy;
}

}  // namespace game
