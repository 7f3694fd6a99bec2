/*
 * Builds a tile for each listed tool, tracks the one in hand and runs the panel and the repair
 * box. InitTool comes first, since it creates the tiles that SelectTool and Show work on;
 * ownership is read from the save record, which also holds wear and level. A null currentTool
 * stands for the bare hand. Upgrades write directly into the character service's delays, and
 * upgraded_ remembers the earlier values so that a reload can put them back. The repair box
 * follows changes of the tool in hand and closes with the panel.
 */
#include "game/inventory/ToolManager.h"

#include <algorithm>

#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/AStorage.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/ToolLinks.h"
#include "game/inventory/ToolSlot.h"
#include "game/ui/LanguageSelector.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
// A tool unlocked and later upgraded keeps a single entry in the notifications.
void AppendIfAbsent(std::vector<std::string>& list, const std::string& name) {
    if (!Contains(list, name)) list.push_back(name);
}
}  // namespace

void TitleNameField::Describe(gp::Fields& f) {
    f("TH", TH);
    f("EN", EN);
}

void ToolManager::Describe(gp::Fields& f) {
    f("toolIcon", toolIcon);
    f("headTxt", headTxt);
    f("repairTxt", repairTxt);
    f.Asset("slotTemplate", slotTemplate, gp::AssetKind::Template);
    f("slots", slots);
    f.Asset("hand", hand, gp::AssetKind::Sprite);
    f("alltool", alltool);
    f.Asset("toolSprite", toolSprite, gp::AssetKind::Sprite);
    f("toolNames", toolNames);
    f("bg", bg);
    f("repairBox", repairBox);
    f("numRepair", numRepair);
    f("repairBtnGroup", repairBtnGroup);
    f("columns", columns);
    f("cellSpacing", cellSpacing);
    f("firstCell", firstCell);
}

// Finds the popping part, hides the panel and the repair box, and wires the repair button.
void ToolManager::Awake() {
    if (gp::SceneObject* p = object().FindChild("Panel")) panel = p->handle();
    if (panel) panel->SetActive(false);
    if (bg) bg->SetActive(false);
    if (repairBox) repairBox->SetActive(false);
    if (repairBtnGroup)
        if (gp::Button* b = repairBtnGroup->GetComponent<gp::Button>())
            b->AddListener([this] { RepairTool(); });
    // The corner cross and a tap beside the panel close it.
    for (gp::SceneObject* o : {panel ? panel->FindChild("Close") : nullptr, bg.get()})
        if (gp::Button* b = o ? o->GetComponent<gp::Button>() : nullptr)
            b->AddListener([this] { Show(false); });
}

// Fills only links that are still null, so it can be called again cheaply as services appear.
void ToolManager::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
    if (!bag) bag = ToolLinks::Bag();
}

// --- queries

std::string ToolManager::CurrentToolName() const {
    return currentTool ? currentTool->toolName() : "hand";
}

bool ToolManager::Owns(const std::string& toolName) const {
    // Resolve cannot run in a const query, so the global save manager serves until the link is
    // filled.
    SaveManager* s = save ? save : SaveManager::Ins;
    return s && s->data && Contains(s->data->unlocked_tool, toolName);
}

int ToolManager::FishingRodUpgradedLevel() const {
    if (!HasFishingRod()) return 0;
    ToolSlot* rod = Slot("fishingrod");
    ToolData* d = rod ? rod->data() : nullptr;
    // An owned rod whose tile or record is not there yet counts as level 1.
    return d ? d->level : 1;
}

bool ToolManager::HasBrokenTool() const {
    for (ToolSlot* s : toolSlots)
        if (ToolData* d = s->data(); d && d->use <= 0) return true;
    return false;
}

bool ToolManager::IsShown() const {
    return panel && panel->activeSelf();
}

bool ToolManager::IsRepairBoxShown() const {
    return repairBox && repairBox->activeSelf();
}

ToolSlot* ToolManager::Slot(const std::string& toolName) const {
    auto it = toollist.find(toolName);
    return it == toollist.end() ? nullptr : it->second;
}

int ToolManager::MaxLevelOf(const std::string& toolName) {
    if (toolName == "hoe" || toolName == "wateringcan") return 2;
    if (toolName == "fishingrod") return 3;
    if (toolName == "hammer" || toolName == "sickle" || toolName == "axe") return 4;
    return 0;
}

// --- building

void ToolManager::ClearTiles() {
    // currentTool and both containers point at these tiles, so all are reset along with them.
    for (ToolSlot* s : toolSlots) world().Destroy(&s->object());
    toolSlots.clear();
    toollist.clear();
    currentTool = nullptr;
}

void ToolManager::InitTool() {
    Resolve();
    if (!save || !save->data) {
        gp::Log::Error("ToolManager: no game state to build the tool panel from.");
        return;
    }
    // Built once per load; a second load (a backup import) builds the tiles afresh, and the
    // speed-ups of the earlier record's levels go with them.
    ClearTiles();
    UndoUpgrades();
    gp::SceneObject* parent = slots ? slots.get() : &object();
    for (size_t i = 0; i < alltool.size(); ++i) {
        const std::string& name = alltool[i];
        gp::SceneObject* tile = world().Instantiate(slotTemplate, parent);
        ToolSlot* slot = tile ? tile->GetComponent<ToolSlot>() : nullptr;
        if (!slot) {
            gp::Log::Error("ToolManager: the tile template \"" + slotTemplate + "\" has no ToolSlot.");
            if (tile) world().Destroy(tile);
            continue;
        }
        slot->tool = this;
        slot->save = save;
        tile->SetName(name);
        // For an unknown name MaxLevelOf gives 0, and the slot keeps its own maxLevel.
        if (int max = MaxLevelOf(name)) slot->maxLevel = max;
        auto& records = save->data->tool_data;
        // A tool with no entry in the record gets a default one before the slot loads and its
        // level is read.
        if (!records.contains(name)) records.emplace(name, ToolData{});
        // A sprite list shorter than the tool list gives an empty path instead of an index past
        // the end.
        slot->Load(i < toolSprite.size() ? toolSprite[i] : std::string());
        if (slot->data()->level > 1) SetValueUpgrade(name);
        toollist[name] = slot;
        toolSlots.push_back(slot);
    }
    if (gm && gm->test)
        if (CharacterManager* cm = ToolLinks::Characters()) {
            // Runs after the tiles so that the test delay replaces whatever the speed-ups above
            // produced.
            for (float* d : {&cm->delay_gather, &cm->delay_dig, &cm->delay_chop, &cm->delay_slash,
                             &cm->delay_smash, &cm->delay_seeding, &cm->delay_watering, &cm->delay_feeding})
                *d = 0.2f;
        }
}

// The pointer leads straight into the character service's table. A null delay means that the tool,
// such as the fishing rod, has no speed-up or that the service is absent.
ToolManager::Speedup ToolManager::SpeedupOf(const std::string& toolName) {
    CharacterManager* cm = ToolLinks::Characters();
    if (!cm) return {};
    if (toolName == "axe") return {&cm->delay_chop, 0.5f};
    if (toolName == "hammer") return {&cm->delay_smash, 0.3f};
    if (toolName == "hoe") return {&cm->delay_dig, 0.5f};
    if (toolName == "sickle") return {&cm->delay_slash, 0.5f};
    if (toolName == "wateringcan") return {&cm->delay_watering, 0.5f};
    return {};
}

// A chop delay of 1.0 is remembered as 1.0 and becomes 0.5; a second call finds the entry in
// upgraded_ and leaves it at 0.5 instead of 0.25.
void ToolManager::SetValueUpgrade(const std::string& toolName) {
    Speedup s = SpeedupOf(toolName);
    if (!s.delay || upgraded_.count(toolName)) return;
    upgraded_[toolName] = *s.delay;
    *s.delay *= s.factor;
}

void ToolManager::UndoUpgrades() {
    for (const auto& [toolName, before] : upgraded_)
        if (Speedup s = SpeedupOf(toolName); s.delay) *s.delay = before;
    upgraded_.clear();
}

// --- the tool in hand

void ToolManager::SelectTool(const std::string& toolName, bool playSound) {
    Resolve();
    if (toolName != "hand" && !Owns(toolName)) {
        ToolLinks::StopAction();
        ToolLinks::ShowMessageByDB("noTool");
        return;
    }
    if (toolName == "hand") {
        LanguageSelector::Set(headTxt ? &headTxt->object() : nullptr, "...");
        if (currentTool) currentTool->InactiveSlot();
        currentTool = nullptr;
        if (toolIcon) toolIcon->sprite = hand;
        ToolLinks::HoldTool("hand");
        return;
    }
    ToolSlot* slot = Slot(toolName);
    if (!slot) {
        gp::Log::Warn("ToolManager: no tile for the tool \"" + toolName + "\".");
        return;
    }
    if (slot == currentTool) return;
    if (currentTool) currentTool->InactiveSlot();
    currentTool = slot;
    if (toolIcon && slot->image) toolIcon->sprite = slot->image->sprite;
    slot->ActiveSlot();
    // A tool takes the place of a holdable bag item, so that item is deselected before HoldTool
    // puts the tool in the hand; other selections in the bag stay.
    if (bag && bag->curItem && AStorage::IsHoldable(bag->curItem->itemName, bag->curItem->type))
        bag->DeselectSlot();
    ToolLinks::StopAction();
    ToolLinks::HoldTool(toolName);
    auto title = toolNames.find(toolName);
    if (title != toolNames.end())
        LanguageSelector::Set(headTxt ? &headTxt->object() : nullptr,
                              ToolLinks::Lang() == "EN" ? title->second.EN : title->second.TH);
    if (toolName == "fishingrod" && bag) bag->CarryItem("fish_lure");
    // An open repair box judges the tool in hand, so its button is updated after the switch.
    if (IsRepairBoxShown()) UpdateRepairButton();
    if (playSound) ToolLinks::PlaySfx("choose", 0.25f);
}

void ToolManager::UseCurrentTool() {
    if (currentTool) currentTool->UseTool();
}

// --- gaining and upgrading

bool ToolManager::UnlockTool(const std::string& toolName) {
    Resolve();
    if (!save || !save->data || Owns(toolName)) return false;
    // The tiles are not touched here: the next Show reads the new ownership and lays them out.
    save->data->unlocked_tool.push_back(toolName);
    AppendIfAbsent(save->data->notifications, toolName);
    return true;
}

void ToolManager::UpgradeTool(const std::string& toolName, int level) {
    Resolve();
    if (!save || !save->data) return;
    // Indexing creates a default entry if the tool has none, so the level is kept even without a
    // tile.
    save->data->tool_data[toolName].level = level;
    if (ToolSlot* slot = Slot(toolName)) slot->SetText();
    // The speed-up comes with level 2 alone; levels 3 and 4 shorten nothing further.
    if (level == 2) SetValueUpgrade(toolName);
    AppendIfAbsent(save->data->notifications, toolName);
}

// --- the panel

void ToolManager::Show(bool value) {
    Resolve();
    if (panel) panel->SetActive(value);
    if (bg) bg->SetActive(value);
    if (!value) {
        // Only the highlight ends here; the tool stays in hand and is highlighted again when the
        // panel reopens.
        if (currentTool) currentTool->InactiveSlot();
        // Must come before the box is hidden, because the test reads whether it is shown.
        if (IsRepairBoxShown() && ToolLinks::CurrentScene(world()) == "Engineer") ToolLinks::CheckFixSign();
        if (repairBox) repairBox->SetActive(false);
        return;
    }
    // Status comes first because LayoutTiles skips inactive tiles.
    for (ToolSlot* s : toolSlots) s->CheckStatus(Owns(s->toolName()));
    LayoutTiles();
    if (panel) {
        panel->localScale = {1.0f, 0.0f};
        gp::Tweens::Get().ScaleY(panel.get(), 1.0f, 0.3f).SetEase(gp::Ease::OutBack);
    }
    if (currentTool) currentTool->ActiveSlot();
    ToolLinks::PlaySfx("click", 1.5f);
}

void ToolManager::LayoutTiles() {
    // At least one column, since the column count is a divisor below.
    int cols = columns > 0 ? columns : 1;
    int shown = 0;
    for (ToolSlot* s : toolSlots) {
        if (!s->object().activeSelf()) continue;
        // With the default grid, the sixth shown tile has shown = 5: column 1, row 1, so x = -285
        // + 190 = -95 and y = 100 - 200 = -100.
        gp::Vec2 at{firstCell.x + cellSpacing.x * static_cast<float>(shown % cols),
                    firstCell.y - cellSpacing.y * static_cast<float>(shown / cols)};
        if (auto* r = s->object().GetComponent<gp::RectTransform>())
            r->SetAnchoredPosition(at);
        else
            s->object().localPosition = at;
        ++shown;
    }
}

void ToolManager::ShowToggle() {
    Show(!IsShown());
}

// --- repair

void ToolManager::UpdateRepairButton() {
    if (!repairBtnGroup) return;
    ToolData* d = currentTool ? currentTool->data() : nullptr;
    bool usable = numRepairParts > 0 && d && d->use <= 0;
    // The opacity is also the enabled flag: RepairTool acts only when it is exactly 1.
    repairBtnGroup->groupAlpha = usable ? 1.0f : 0.5f;
}

void ToolManager::ShowRepairBox() {
    Resolve();
    LanguageSelector::Set(repairTxt ? &repairTxt->object() : nullptr,
                          ToolLinks::Lang() == "TH" ? "ซ่อม" : "Repair");
    if (repairBox) repairBox->SetActive(true);
    // Counted once as the box opens, before the button is judged by it; RepairTool then lowers
    // this copy itself.
    numRepairParts = bag ? bag->GetTotalNumItemByName("repair_parts") : 0;
    LanguageSelector::Set(numRepair ? &numRepair->object() : nullptr, std::to_string(numRepairParts));
    UpdateRepairButton();
}

void ToolManager::RepairTool() {
    if (!repairBtnGroup || repairBtnGroup->groupAlpha != 1.0f || !currentTool) return;
    Resolve();
    if (bag) bag->RemoveItemByName("repair_parts", 1);
    numRepairParts -= 1;
    LanguageSelector::Set(numRepair ? &numRepair->object() : nullptr, std::to_string(numRepairParts));
    // The wear must be restored before the button is judged again, or the mended tool would still
    // count as broken.
    currentTool->RepairTool();
    UpdateRepairButton();
    ToolLinks::PlaySfx("fix", 1.0f);
}

}  // namespace game
