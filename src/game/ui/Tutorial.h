#pragma once
// The paged tutorial ("Tut"): one picture and one text per page, back and next buttons. The
// next button of the last page closes it; the first time ever it also greets the player with
// the "start" message and marks the preference "tut", so the house no longer opens it.
#include <string>
#include <vector>

#include "game/ui/LangText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// One page's text in both languages.
struct TutorialText {
    std::string TH;
    std::string EN;
    void Describe(gp::Fields& f);
};

class Tutorial : public gp::Component, public LanguageListener {
    GP_COMPONENT(Tutorial)
  public:
    std::vector<gp::Handle<gp::SceneObject>> list;  // the pages, in order
    std::vector<TutorialText> listText;             // one text per page
    gp::Handle<gp::SceneObject> text;               // the page text
    gp::Handle<gp::SceneObject> prev;
    gp::Handle<gp::SceneObject> next;
    int index = 0;
    gp::SceneObject* curObj = nullptr;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnLanguageChanged() override { ShowText(); }

    void SetContent();
    void OnPrev();
    void OnNext();
    int PageCount() const { return static_cast<int>(list.size()); }

  private:
    void ShowText();
};

}  // namespace game
