/*
 * Runs the wardrobe panel: it opens and closes it, dresses a preview figure, and applies each
 * choice to the preview, the live character and the save record together. Awake wires the tabs,
 * scrollers, colour buttons and closing taps; Show then builds the preview on first need, fades it
 * in and selects a tab. Choices arrive through SetCharacter and ChangeSkinColor, which look up the
 * person named by career, where empty or "main" means the main character. They change the record
 * in memory only; no method here calls Save.
 */
#include "game/customisation/AvatarManager.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/customisation/AvatarScroller.h"
#include "game/customisation/PanelTabs.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The tab shown first: the hats.
constexpr size_t kFirstTab = 2;
// The hop stretches the height from 1 to 1.02 and back, 0.08 s each way.
constexpr float kHopScale = 1.02f, kHopSeconds = 0.08f;

MenuController* Menu() {
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    return ui ? ui->menu : nullptr;
}
}  // namespace

void AvatarManager::Describe(gp::Fields& f) {
    f("character", character);
    f("charPos", charPos);
    f("bg", bg);
    f("buttons", buttons);
    f("scrollers", scrollers);
    f("colorButtons", colorButtons);
    f("title", title);
    f("previewLayer", previewLayer);
    f("previewOrder", previewOrder);
}

void AvatarManager::Awake() {
    if (gp::SceneObject* p = object().FindChild("Panel")) panel = p->handle();
    // The tab callback keeps the clicked object so that onChooseCate can hand it to ChooseTab with
    // the current category and scroller.
    panel_tabs::BindTabs(buttons, [this](gp::SceneObject* clicked) { onChooseCate(clicked); });
    for (auto& s : scrollers)
        if (s) {
            s->manager = HandleAs<AvatarManager>();
            s->Hide();
        }
    // Skin colours count from 1 while the buttons count from 0, so button 0 selects colour 1. The
    // index is captured by value because the listener runs long after the loop.
    for (size_t i = 0; i < colorButtons.size(); ++i)
        if (colorButtons[i]) colorButtons[i]->AddListener([this, i] { ChangeSkinColor(static_cast<int>(i) + 1); });
    charMat = gp::Material::Make(gp::Color{1, 1, 1, 0});
    // The corner cross and a tap beside the panel close it.
    for (gp::SceneObject* o : {panel ? panel->FindChild("Close") : nullptr, bg.get()})
        if (gp::Button* b = o ? o->GetComponent<gp::Button>() : nullptr) b->AddListener([this] { Show(false); });
    // Hidden only after the children have been looked up and wired; Show(true) brings both objects
    // back.
    if (panel) panel->SetActive(false);
    if (bg) bg->SetActive(false);
}

// Fills in whatever is still unset, so it can be called at the start of any operation and picks up
// managers that did not exist at Awake. The face list is copied only while empty, which is why
// InitAvatar clears it first.
void AvatarManager::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
    if (faces.empty() && gm && gm->characterManager)
        for (const auto& f : gm->characterManager->face) faces.push_back(f);
}

void AvatarManager::InitAvatar() {
    faces.clear();
    Resolve();
    // A game loaded anew (a backup import) gets its own slots.
    for (auto& sc : scrollers)
        if (sc) sc->ClearSlots();
    CheckNotification();
}

bool AvatarManager::IsShown() const {
    return panel && panel->activeSelf();
}

// Returns a pointer into the live record, or null when there is no record or no such person. Look
// it up anew for each operation: a load or import replaces the record it points into.
PersonSaveData* AvatarManager::WearerRecord() const {
    SaveManager* s = save ? save : SaveManager::Ins;
    if (!s || !s->data) return nullptr;
    const std::string key = career.empty() || career == "main" ? s->data->mainChar : career;
    auto it = s->data->people.find(key);
    return it == s->data->people.end() ? nullptr : &it->second;
}

Character* AvatarManager::Wearer() const {
    CharacterManager* cm = gm ? gm->characterManager : nullptr;
    if (!cm) return nullptr;
    return career.empty() || career == "main" ? cm->currentCharacter() : cm->GetPerson(career);
}

// Gives 0 for an unknown category as well as for a missing record; 0 is also what SetCharacter
// stores for a hat or glasses taken off.
int AvatarManager::WornIndex(const std::string& category) const {
    const PersonSaveData* r = WearerRecord();
    if (!r) return 0;
    if (category == "hair") return r->hair;
    if (category == "face") return r->face;
    if (category == "hat") return r->hat;
    if (category == "glasses") return r->glasses;
    if (category == "dress") return r->dress;
    return 0;
}

// Does its work once, since a valid character handle ends it at the start. Without charPos the
// figure hangs under this object instead.
void AvatarManager::BuildPreview() {
    if (character) return;
    std::string path = "actor/Character";
    if (gm && gm->characterManager) path = gm->characterManager->charTemplate;
    gp::SceneObject* parent = charPos ? charPos.get() : &object();
    if (gp::SceneObject* actor = world().Instantiate(path, parent)) {
        actor->SetName("Preview");
        actor->localPosition = {0, 0};
        if (auto* c = actor->GetComponent<Character>()) {
            character = c->HandleAs<Character>();
            c->DisableInteract();
        }
    }
    if (!character) gp::Log::Error("AvatarManager: no preview could be made from \"" + path + "\".");
}

// The preview draws as interface, over the panel, keeping the figure's own order of parts.
void AvatarManager::SortPreview() {
    if (!character) return;
    for (auto* sr : character->object().GetComponentsInChildren<gp::SpriteRenderer>(true)) {
        // Parts already on the preview layer were shifted before. Skipping them lets this run
        // after every change without adding previewOrder twice: a part at 3 with an offset of 100
        // stays at 103.
        if (sr->sortingLayer == previewLayer) continue;
        sr->sortingLayer = previewLayer;
        sr->sortingOrder += previewOrder;
    }
}

void AvatarManager::Show(bool value) {
    Resolve();
    if (panel) panel->SetActive(value);
    if (bg) bg->SetActive(value);
    // Closing only hides the figure, so the next opening reuses it with its clothes.
    if (!value) {
        if (character) character->object().SetActive(false);
        return;
    }
    BuildPreview();
    const std::string who = career.empty() ? "main" : career;
    if (Character* c = character.get()) {
        if (c->career != who) {
            // SetCharacter gets the main character's real key, but career is then set to who, so
            // the comparison above matches at the next opening and the figure is not set up again.
            c->SetCharacter(who == "main" && save && save->data ? save->data->mainChar : who, charMat);
            c->career = who;
        }
        SortPreview();
        // Each opening starts transparent again, as the previous fade left the shared material
        // opaque.
        charMat->color = gp::Color{1, 1, 1, 0};
        if (charPos && charPos->ChildCount() == 0) {
            c->object().SetParent(charPos.get());
            c->object().localPosition = {0, 0};
        }
        c->object().SetActive(true);
        c->Stand();
        // The tween holds its own reference to the material, so the colour it writes to outlives
        // any change of charMat.
        std::shared_ptr<gp::Material> mat = charMat;
        world().tweens().To(charMat->color, gp::Color{1, 1, 1, 1}, kFadeSeconds, [mat](gp::Color col) { mat->color = col; },
                            this);
    }
    if (title) LanguageSelector::Set(title.get(), LanguageSelector::Pick("ตู้เสื้อผ้า", "Wardrobe"));
    // Only while no scroller is current, so reopening the panel keeps the tab last in use. The
    // size checks allow for scenes with fewer than three tabs.
    if (!curScroller && scrollers.size() > kFirstTab) {
        curScroller = scrollers[kFirstTab];
        if (buttons.size() > kFirstTab && buttons[kFirstTab]) curCate = buttons[kFirstTab]->object().name();
    }
    panel_tabs::HighlightTab(buttons, curCate);
    if (AvatarScroller* s = curScroller.get()) s->Show();
    CheckNotification();
    panel_tabs::PopOpen(panel.get());
    panel_tabs::Sfx("click", 1.5f);
}

void AvatarManager::ShowToggle() {
    Show(!IsShown());
}

void AvatarManager::onChooseCate(gp::SceneObject* clicked) {
    panel_tabs::ChooseTab(buttons, scrollers, clicked, curCate, curScroller);
}

void AvatarManager::SetCharacter(const std::string& category, int index) {
    Resolve();
    PersonSaveData* r = WearerRecord();
    if (!r) return;
    Character* preview = character.get();
    Character* wearer = Wearer();
    // Keeps a change from being applied twice when both names lead to the same figure.
    if (wearer == preview) wearer = nullptr;
    auto both = [&](auto&& change) {
        if (preview) change(*preview);
        if (wearer) change(*wearer);
    };
    if (category == "hair") {
        both([&](Character& c) { c.ChangeHair(index); });
        r->hair = index;
    } else if (category == "face") {
        both([&](Character& c) { c.ChangeFace(index); });
        r->face = index;
    } else if (category == "hat") {
        // Choosing the hat already worn takes it off: with hat 3 on, 3 stores 0 and removes it,
        // while 5 replaces it. Glasses work the same way; hair, face and dress can only be
        // exchanged.
        if (index == r->hat) {
            r->hat = 0;
            both([](Character& c) { c.RemoveHat(); });
        } else {
            r->hat = index;
            both([&](Character& c) { c.ChangeHat(index); });
        }
    } else if (category == "glasses") {
        if (index == r->glasses) {
            r->glasses = 0;
            both([](Character& c) { c.RemoveGlasses(); });
        } else {
            r->glasses = index;
            both([&](Character& c) { c.ChangeGlasses(index); });
        }
    } else if (category == "dress") {
        both([&](Character& c) { c.ChangeDress(index); });
        r->dress = index;
    } else {
        // An unknown category changes nothing, so it gets neither re-sorting nor a hop.
        return;
    }
    // A change may leave parts outside the preview layer; this moves them over the panel.
    SortPreview();
    CharFX();
}

void AvatarManager::ChangeSkinColor(int ind) {
    Resolve();
    PersonSaveData* r = WearerRecord();
    // Choosing the current colour again does nothing and plays no sound.
    if (!r || ind == r->body) return;
    Character* preview = character.get();
    Character* wearer = Wearer();
    if (preview) preview->ChangeSkinColor(ind);
    if (wearer && wearer != preview) wearer->ChangeSkinColor(ind);
    r->body = ind;
    SortPreview();
    panel_tabs::Sfx("choose", 0.5f);
}

void AvatarManager::CharFX() {
    Character* c = character.get();
    if (!c) return;
    gp::SceneObject* o = &c->object();
    // Quick taps can interrupt a hop halfway. Ending it and resetting the scale makes the next one
    // start from 1, so the figure does not stay stretched.
    world().tweens().Kill(o);
    o->localScale = {1, 1};
    world().tweens().ScaleY(o, kHopScale, kHopSeconds).SetLoops(2, gp::LoopType::Yoyo);
}

void AvatarManager::CheckNotification() {
    Resolve();
    // A category counts as news when its noti_dress entry exists and is not empty. The tabs are
    // marked even when there is no menu to carry the overall badge.
    const bool news = panel_tabs::MarkTabs(buttons, [this](const std::string& category) {
        if (!save || !save->data) return false;
        auto it = save->data->noti_dress.find(category);
        return it != save->data->noti_dress.end() && !it->second.empty();
    });
    MenuController* m = Menu();
    if (!m) return;
    if (news)
        m->AddNotification("avatar");
    else
        m->RemoveNotiAvatar();
}

}  // namespace game
