/*
 * Ties one tool tile to its saved record and keeps its text, wear bar, broken sign and news marker
 * in step with it. Every read and write of the record goes through data(), which looks it up by
 * the tile object's name. Load sets `save`, which the news parts of SelectTool and CheckStatus
 * need; while it is null they skip the news. UseTool and RepairTool change the wear in the record
 * first and repaint from it afterwards.
 */
#include "game/inventory/ToolSlot.h"

#include <algorithm>

#include "game/core/SaveManager.h"
#include "game/inventory/TileHighlight.h"
#include "game/inventory/ToolLinks.h"
#include "game/inventory/ToolManager.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void ToolSlot::Describe(gp::Fields& f) {
    f("image", image);
    f("fixSign", fixSign);
    f("level", level);
    f("wearBar", wearBar);
    f("color1", color1);
    f("color2", color2);
    f("color3", color3);
    f("color4", color4);
    f("useRate", useRate);
    f("maxLevel", maxLevel);
}

// Finds the rectangle, hides the broken sign and makes a tap on the tile choose the tool.
void ToolSlot::Awake() {
    rt = GetComponent<gp::RectTransform>();
    if (fixSign) fixSign->SetActive(false);
    if (gp::Button* b = GetComponent<gp::Button>()) b->AddListener([this] { SelectTool(); });
}

const std::string& ToolSlot::toolName() const {
    return object().name();
}

ToolData* ToolSlot::data() const {
    // Falls back to the global manager, so the record can be found even before Load has set
    // `save`. The lookup uses find, which never creates a record for an unknown name.
    SaveManager* s = save ? save : SaveManager::Ins;
    if (!s || !s->data) return nullptr;
    auto it = s->data->tool_data.find(toolName());
    return it == s->data->tool_data.end() ? nullptr : &it->second;
}

void ToolSlot::Load(const std::string& sprite) {
    if (!save) save = SaveManager::Ins;
    if (image) image->sprite = sprite;
    SetText();
    ShowWear();
}

void ToolSlot::ShowWear() {
    gp::Image* bar = wearBar.get();
    ToolData* d = data();
    if (!bar || !d) return;
    // The clamp limits only the bar; the record keeps its value. Both colour limits are strict, so
    // exactly 0.5 is yellow and exactly 0.25 is red.
    const float left = std::clamp(d->use, 0.0f, 1.0f);
    bar->fillAmount = left;
    if (left > 0.5f)
        bar->color = {0.43f, 0.73f, 0.29f, 1};
    else if (left > 0.25f)
        bar->color = {0.97f, 0.79f, 0.28f, 1};
    else
        bar->color = {0.91f, 0.33f, 0.25f, 1};
}

void ToolSlot::SelectTool() {
    if (!tool) return;
    tool->SelectTool(toolName(), true);
    // Without a marker on the tile the news entry stays in the list, so a later CheckStatus can
    // still show it.
    if (!noti || !save || !save->data) return;
    auto& news = save->data->notifications;
    auto it = std::find(news.begin(), news.end(), toolName());
    if (it == news.end()) return;
    news.erase(it);
    world().Destroy(noti.get());
    // An empty handle is what lets CheckStatus create a marker again for later news.
    noti.Reset();
    ToolLinks::CheckNotificationTool();
}

void ToolSlot::UseTool() {
    ToolData* d = data();
    if (!d) return;
    // With the default rate of 0.08 a full tool has 0.04 left after 12 uses; the 13th gives -0.04,
    // which is stored as 0.
    d->use -= useRate;
    if (d->use <= 0) d->use = 0;
    ShowWear();
}

void ToolSlot::RepairTool() {
    // A wear of 0.3 would become 1.3 and is capped at 1, so one repair fills any tool that is not
    // below 0.
    if (ToolData* d = data()) d->use = std::min(1.0f, d->use + 1.0f);
    CheckStatus(true);
}

void ToolSlot::CheckStatus(bool own) {
    object().SetActive(own);
    if (!own) return;
    ToolData* d = data();
    if (fixSign) fixSign->SetActive(d && d->use <= 0);
    ShowWear();
    // A marker already present ends the call here, so repeated calls do not stack markers on the
    // tile.
    if (noti || !save || !save->data) return;
    const auto& news = save->data->notifications;
    if (std::find(news.begin(), news.end(), toolName()) != news.end())
        if (gp::SceneObject* marker = ToolLinks::CreateNotification(&object(), {-85, 90}, 1.0f))
            noti = marker->handle();
}

void ToolSlot::SetText() {
    ToolData* d = data();
    if (!level || !d) return;
    // Tested before the colours by number, because with maxLevel 4 a level 4 tool must get color4
    // and not color3.
    if (d->level == maxLevel) {
        level->SetText("LV.MAX");
        level->color = color4;
        return;
    }
    // A level outside 1 to 4 keeps the colour the text had before.
    if (d->level == 1)
        level->color = color1;
    else if (d->level == 2)
        level->color = color2;
    else if (d->level == 3 || d->level == 4)
        level->color = color3;
    level->SetText("LV." + std::to_string(d->level));
}

gp::SceneObject* ToolSlot::IconObject() const {
    return image ? &image->object() : nullptr;
}

void ToolSlot::ActiveSlot() {
    auto& tweens = gp::Tweens::Get();
    // A highlight already running is left alone, so repeated calls do not restart it.
    if (tweens.IsAnimating(&object())) return;
    gp::SceneObject* icon = IconObject();
    if (icon) tweens.Kill(icon);  // a wobble left from before would fight the new one
    TileHighlight::Start(object(), icon);
}

void ToolSlot::InactiveSlot() {
    TileHighlight::Stop(object(), IconObject());
}

}  // namespace game
