/*
 * Opens and closes the decoration catalogue and keeps the rest of the interface in line with it.
 * Awake wires the tabs, the scrollers and the buttons and leaves everything hidden; InitDecoUI
 * then drops old slots, and Show fills the chosen tab from the record. Arranging closes the panel
 * and puts the room into moving mode. The room is looked up at each Show, and the scrollers reach
 * it through decManager.
 */
#include "game/customisation/DecoUIManager.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/customisation/DecoScroller.h"
#include "game/customisation/DecorationManager.h"
#include "game/customisation/PanelTabs.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace game {

namespace {
// Looked up at each call and null when any link is absent, so callers test the result instead of
// keeping the pointer.
MenuController* Menu() {
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    return ui ? ui->menu : nullptr;
}
Character* Player() {
    CharacterManager* cm = GameManager::Ins ? GameManager::Ins->characterManager : nullptr;
    return cm ? cm->currentCharacter() : nullptr;
}
}  // namespace

void DecoUIManager::Describe(gp::Fields& f) {
    f("bg", bg);
    f("buttons", buttons);
    f("scrollers", scrollers);
    f("moveBtn", moveBtn);
    f("title", title);
}

void DecoUIManager::Awake() {
    if (gp::SceneObject* p = object().FindChild("Panel")) panel = p->handle();
    panel_tabs::BindTabs(buttons, [this](gp::SceneObject* clicked) { onChooseCate(clicked); });
    for (auto& s : scrollers)
        if (s) {
            // Each scroller needs this link to reach the room and to have the markers recounted
            // after a new design is used.
            s->manager = HandleAs<DecoUIManager>();
            s->Hide();
        }
    if (moveBtn) moveBtn->AddListener([this] { MoveDecoObject(); });
    // The corner cross leaves decoration mode the way the menu does, bringing the interface back.
    if (gp::SceneObject* close = panel ? panel->FindChild("Close") : nullptr)
        if (gp::Button* b = close->GetComponent<gp::Button>())
            b->AddListener([] {
                if (MenuController* m = Menu()) m->HideAll();
            });
    if (panel) panel->SetActive(false);
    if (bg) bg->SetActive(false);
}

void DecoUIManager::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
}

void DecoUIManager::InitDecoUI() {
    Resolve();
    // A game loaded anew (a backup import) gets its own slots.
    for (auto& sc : scrollers)
        if (sc) sc->ClearSlots();
    CheckNotification();
}

bool DecoUIManager::IsShown() const {
    return panel && panel->activeSelf();
}

void DecoUIManager::Show(bool value) {
    Resolve();
    if (panel) panel->SetActive(value);
    if (bg) bg->SetActive(value);
    // Fetched before the closing branch because both that branch and MoveDecoObject, right after
    // Show(false), rely on it.
    decManager = DecorationManager::Find(world());
    // Closing ends moving mode too: a room left in it would keep the bed, door and chest
    // untouchable once the interface is back.
    if (!value) {
        if (decManager && decManager->mode == DecorationManager::Mode::EDITING) decManager->SetAvailable(false);
        // Closing ends here: the menu, the interface and the player's character, hidden on
        // opening, are not brought back by this method.
        return;
    }
    if (decManager) decManager->SetAvailable(false);
    if (gm && gm->uiManager) gm->uiManager->EnableAllForDeco(false);
    if (MenuController* m = Menu()) m->ShowDecoIcon(false);
    if (Character* c = Player()) c->object().SetActive(false);
    if (title) LanguageSelector::Set(title.get(), LanguageSelector::Pick("ตกแต่งบ้าน", "Decorate"));
    if (moveBtn)
        if (gp::SceneObject* caption = moveBtn->object().FindChild("Caption"))
            LanguageSelector::Set(caption, LanguageSelector::Pick("จัดวาง", "Arrange"));
    // The first opening starts on the first tab; later ones return to the tab last chosen. The
    // category is read from the button's object name, so that name matters.
    if (!curScroller && !scrollers.empty()) {
        curScroller = scrollers[0];
        if (!buttons.empty() && buttons[0]) curCate = buttons[0]->object().name();
    }
    panel_tabs::HighlightTab(buttons, curCate);
    // Showing the tab also builds slots for designs unlocked while the panel was closed.
    if (DecoScroller* s = curScroller.get()) s->Show();
    CheckNotification();
    panel_tabs::PopOpen(panel.get());
    panel_tabs::Sfx("click", 1.5f);
}

void DecoUIManager::ShowToggle() {
    Show(!IsShown());
}

void DecoUIManager::onChooseCate(gp::SceneObject* clicked) {
    panel_tabs::ChooseTab(buttons, scrollers, clicked, curCate, curScroller);
}

void DecoUIManager::CheckNotification() {
    Resolve();
    // A tab is marked when its category still has unseen designs in the record; a category missing
    // from the list counts as having none.
    const bool news = panel_tabs::MarkTabs(buttons, [this](const std::string& category) {
        if (!save || !save->data) return false;
        auto it = save->data->noti_deco.find(category);
        return it != save->data->noti_deco.end() && !it->second.empty();
    });
    MenuController* m = Menu();
    if (!m) return;
    if (news)
        m->AddNotification("deco");
    else
        m->RemoveNotiDeco();
}

// The order matters: Show(false) ends moving mode if it is on, so the room may be switched into it
// only afterwards. The menu then offers the icon for leaving.
void DecoUIManager::MoveDecoObject() {
    Show(false);
    if (decManager) decManager->SetAvailable(true);
    if (MenuController* m = Menu()) m->ShowDecoCloseIcon();
}

}  // namespace game
