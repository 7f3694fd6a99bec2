/*
 * Steps through the tutorial pages, with index as the one shared position. OnPrev and OnNext move
 * it and set the buttons, then SetContent swaps the visible page and ShowText fills in the text
 * for it. A language change calls ShowText alone, so the page stays and no sound plays.
 */
#include "game/ui/Tutorial.h"

#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UiSound.h"
#include "platform/render/ui/Button.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

namespace game {

void TutorialText::Describe(gp::Fields& f) {
    f("TH", TH);
    f("EN", EN);
}

void Tutorial::Describe(gp::Fields& f) {
    f("list", list);
    f("listText", listText);
    f("text", text);
    f("prev", prev);
    f("next", next);
}

void Tutorial::Awake() {
    for (const auto& page : list)
        if (page) page->SetActive(false);
    if (prev)
        if (auto* b = prev->GetComponent<gp::Button>()) b->AddListener([this] { OnPrev(); });
    if (next)
        if (auto* b = next->GetComponent<gp::Button>()) b->AddListener([this] { OnNext(); });
    // The first page has nothing before it; OnNext brings the button back.
    if (prev) prev->SetActive(false);
    SetContent();
}

void Tutorial::SetContent() {
    // An empty page list ends here, with nothing shown and no sound.
    if (index < 0 || index >= PageCount()) return;
    if (curObj) curObj->SetActive(false);
    curObj = list[index].get();
    if (curObj) curObj->SetActive(true);
    ShowText();
    PlayUiSfx("text");
}

void Tutorial::ShowText() {
    // Checked against the texts, not the pages: a page without a text of its own keeps the
    // previous one on screen.
    if (index < 0 || index >= static_cast<int>(listText.size()) || !text) return;
    LanguageSelector::Set(text.get(), LanguageSelector::Pick(listText[index].TH, listText[index].EN));
}

void Tutorial::OnPrev() {
    if (index <= 0) return;
    --index;
    if (index == 0 && prev) prev->SetActive(false);
    if (next) next->SetActive(true);
    SetContent();
}

void Tutorial::OnNext() {
    // With three pages, index 0 and 1 move on; at 2 the tutorial closes.
    if (index < PageCount() - 1) {
        ++index;
        if (prev) prev->SetActive(true);
        SetContent();
        return;
    }
    PlayUiSfx("text");
    if (SaveManager* save = SaveManager::Ins) {
        gp::Preferences& prefs = save->Prefs();
        // The key must be tested before it is written below, or the greeting would never appear.
        if (!prefs.HasKey("tut") && GameManager::Ins && GameManager::Ins->characterManager)
            GameManager::Ins->characterManager->ShowMessageByDB("start");
        prefs.SetInt("tut", 1);
        prefs.Save();
    }
    world().Destroy(&object());
}

}  // namespace game
