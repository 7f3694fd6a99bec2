/*
 * Checks how a selector restyles the text element beside it from a table of language code to font
 * and size, looked up with save->lang. Most cases build a label under an inactive holder, set the
 * language, then either switch the holder on or call the selector directly, and read the result
 * from the text element. Changing save->lang restyles nothing by itself here; the next enable or
 * text call picks it up. The last cases cover the static helpers, which work from a plain object
 * or a pair of literals.
 */
#include <gtest/gtest.h>

#include "game/ui/LanguageSelector.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "ui/ShellWorld.h"

using game::LanguageSelector;
using game::TextStyle;

namespace {

class LanguageSelectorTest : public shelltest::ShellWorld {
  protected:
    // A text element authored with its own font, and a selector with the given styles.
    LanguageSelector* MakeLabel(gp::SceneObject* parent, std::map<std::string, TextStyle> styles) {
        // Callers pass an inactive parent, so the style table below is filled before the selector
        // is first enabled.
        gp::SceneObject* obj = world->CreateObject("Label", parent);
        obj->AddComponent<gp::RectTransform>();
        text = obj->AddComponent<gp::Text>();
        text->font = "Authored";
        text->fontSize = 21;
        auto* sel = obj->AddComponent<LanguageSelector>();
        sel->lang_style = std::move(styles);
        return sel;
    }
    static std::map<std::string, TextStyle> BothStyles() {
        return {{"TH", TextStyle{"ThaiFace", 40}}, {"EN", TextStyle{"LatinFace", 28}}};
    }
    // Set by MakeLabel to the newest label's text element; null until then, and a second label
    // would replace it.
    gp::Text* text = nullptr;
};

TEST_F(LanguageSelectorTest, EnablingTwiceUnderOneLanguageAppliesTheStyleOnce) {
    gp::SceneObject* holder = world->CreateObject("Holder");
    holder->SetActive(false);
    LanguageSelector* sel = MakeLabel(holder, BothStyles());
    save->lang = "TH";
    holder->SetActive(true);
    EXPECT_EQ(text->font, "ThaiFace");
    EXPECT_FLOAT_EQ(text->fontSize, 40);

    text->font = "ChangedSince";  // a second enable under TH must not touch it
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(text->font, "ChangedSince");
    // Two enables under TH count as one application, because the language had not changed between
    // them.
    EXPECT_EQ(sel->stylesApplied(), 1);

    // The new language is what makes the next enable restyle: ThaiFace at 40 gives way to
    // LatinFace at 28.
    save->lang = "EN";
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(text->font, "LatinFace");
    EXPECT_FLOAT_EQ(text->fontSize, 28);
    EXPECT_EQ(sel->lang, "EN");
    EXPECT_EQ(sel->currentStyle.font, "LatinFace");
}

TEST_F(LanguageSelectorTest, WithoutAStyleForTheLanguageTheAuthoredFontStays) {
    gp::SceneObject* holder = world->CreateObject("Holder");
    holder->SetActive(false);
    LanguageSelector* sel = MakeLabel(holder, {{"EN", TextStyle{"LatinFace", 28}}});
    save->lang = "TH";
    holder->SetActive(true);
    // With only an EN entry and TH saved, the words must still go through while font and size keep
    // their authored values.
    sel->SetText("สวัสดี");
    EXPECT_EQ(text->font, "Authored");
    EXPECT_FLOAT_EQ(text->fontSize, 21);
    EXPECT_EQ(text->text, "สวัสดี");
    EXPECT_EQ(sel->text(), "สวัสดี");
}

TEST_F(LanguageSelectorTest, TextSetOnANeverActiveElementGetsTheLanguageStyleFirst) {
    gp::SceneObject* holder = world->CreateObject("Holder");
    holder->SetActive(false);
    LanguageSelector* sel = MakeLabel(holder, BothStyles());
    save->lang = "EN";
    // The selector has not woken yet, so the style checked below can only come from SetText
    // itself.
    ASSERT_FALSE(sel->awoken());
    sel->SetText("Hello");
    EXPECT_EQ(text->text, "Hello");
    EXPECT_EQ(text->font, "LatinFace");
    EXPECT_FLOAT_EQ(text->fontSize, 28);
    // Becoming active later under the same language does not style it again.
    text->fontSize = 19;
    // 19 acts as a sentinel: styling again on this first activation would put 28 back.
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(text->fontSize, 19);
}

TEST_F(LanguageSelectorTest, FontStyleAssetsFillOnlyTheMissingCodes) {
    gp::SceneObject* holder = world->CreateObject("Holder");
    holder->SetActive(false);
    LanguageSelector* sel = MakeLabel(holder, {{"EN", TextStyle{"LatinFace", 28}}});
    sel->ApplyFontStyle();
    // The count is asserted first because operator[] on a std::map would insert an empty entry for
    // a missing code.
    ASSERT_EQ(sel->lang_style.count("TH"), 1u);
    EXPECT_EQ(sel->lang_style["TH"].font, "Loma");
    EXPECT_EQ(sel->lang_style["EN"].font, "LatinFace");  // the authored entry wins
    EXPECT_EQ(sel->lang_style["EN"].size, 28);
}

TEST_F(LanguageSelectorTest, SetHelperStylesAPlainTextElement) {
    gp::SceneObject* obj = world->CreateObject("Plain");
    obj->AddComponent<gp::RectTransform>();
    auto* plain = obj->AddComponent<gp::Text>();
    plain->font = "Authored";
    plain->fontSize = 54;
    save->lang = "TH";
    // The object has no selector yet, so Set must attach one, and with no authored table the font
    // comes from the shared font styles.
    LanguageSelector::Set(obj, "ข้าวสาร");
    auto* sel = obj->GetComponent<LanguageSelector>();
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(plain->text, "ข้าวสาร");
    EXPECT_EQ(plain->font, "Loma");
    EXPECT_FLOAT_EQ(plain->fontSize, 54);  // a helper-made selector keeps the laid-out size
    EXPECT_EQ(sel->text(), "ข้าวสาร");
    // A second call reuses the same selector.
    LanguageSelector::Set(plain, "ไข่");
    EXPECT_EQ(obj->GetComponents<LanguageSelector>().size(), 1u);
    EXPECT_EQ(plain->text, "ไข่");
    // No object or no text element: nothing happens.
    LanguageSelector::Set(static_cast<gp::SceneObject*>(nullptr), "x");
    // The casts choose between the object and text overloads, which a bare nullptr could not do.
    LanguageSelector::Set(static_cast<gp::Text*>(nullptr), "x");
    gp::SceneObject* empty = world->CreateObject("Empty");
    LanguageSelector::Set(empty, "x");
    EXPECT_EQ(empty->GetComponent<LanguageSelector>(), nullptr);
}

// The Thai literal comes first and the English second; the saved language is read at each call, so
// no selector object is needed.
TEST_F(LanguageSelectorTest, PickChoosesTheLiteralOfTheLanguage) {
    save->lang = "TH";
    EXPECT_EQ(LanguageSelector::Pick("ไทย", "English"), "ไทย");
    save->lang = "EN";
    EXPECT_EQ(LanguageSelector::Pick("ไทย", "English"), "English");
}

}  // namespace
