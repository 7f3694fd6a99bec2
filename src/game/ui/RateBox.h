#pragma once
// The rating prompt, made from the template "RateBox" at the fifth night of a fresh install
// (the preference "rate" counts the nights). OK opens the store page and never asks again;
// Close sets the counter back to 0, so it asks again five nights later.
#include <string>

#include "game/ui/LangText.h"
#include "platform/scene/Component.h"

namespace game {

class RateBox : public gp::Component, public LanguageListener {
    GP_COMPONENT(RateBox)
  public:
    static constexpr const char* kTextTH =
        "ถ้าชอบเกมนี้ โปรดช่วย\nให้คะแนน 5 ดาว เพื่อเป็น\nกำลังใจให้ผู้พัฒนาหน่อยน้า ^ ^";
    static constexpr const char* kTextEN =
        "If you like this game,\nplease give it a 5 star rating to encourage developers ^ ^";

    gp::SceneObject* text = nullptr;  // the label "Box/Text"
    // The store page; "" reads the address from the setting "web.store" of settings.json.
    std::string url_android;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnLanguageChanged() override { Start(); }

    void OK();
    void Close();
};

}  // namespace game
