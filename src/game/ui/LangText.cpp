/*
 * Shows a label in the current language and spreads a language switch, restyling the selectors
 * before any listener sets its text.
 */
#include "game/ui/LangText.h"

#include <memory>
#include <vector>

#include "game/ui/LanguageSelector.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace game {

void LangText::Describe(gp::Fields& f) {
    f("TH", TH);
    f("EN", EN);
}

void LangText::OnEnable() {
    Refresh();
}

void LangText::Refresh() {
    LanguageSelector::Set(&object(), LanguageSelector::Pick(TH, EN));
}

void LangText::BroadcastLanguage(gp::World& world) {
    for (LanguageSelector* sel : world.FindAll<LanguageSelector>(true)) sel->ApplyLanguage();
    // Kept alive while called: a listener may rebuild what it shows.
    std::vector<std::shared_ptr<gp::Component>> keep;
    for (gp::Component* c : world.FindAll<gp::Component>(true))
        if (dynamic_cast<LanguageListener*>(c) && !c->destroyed())
            if (auto k = c->HandleAs<gp::Component>().weak().lock()) keep.push_back(k);
    // A listener called earlier may have destroyed this one; the kept reference holds the memory
    // valid, but the call is skipped.
    for (auto& c : keep)
        if (!c->destroyed()) dynamic_cast<LanguageListener*>(c.get())->OnLanguageChanged();
}

}  // namespace game
