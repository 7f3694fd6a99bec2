// Switching the language preference and starting the game again shows the other language on
// the menu and every hand panel: the item name and description in the bag, the tool title,
// and each text element drawn in its language's font at its language's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GreenpatchGame.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/UIManager.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/World.h"
#include "platform/storage/TestFolder.h"
#include "support/GameDriver.h"

namespace {

// Whether a UTF-8 text holds a letter of the Thai block (U+0E00..U+0E7F: E0 B8 xx / E0 B9 xx).
bool HasThai(const std::string& s) {
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xE0 &&
            (static_cast<unsigned char>(s[i + 1]) == 0xB8 || static_cast<unsigned char>(s[i + 1]) == 0xB9))
            return true;
    return false;
}

class LanguageRestart : public ::testing::Test {
  protected:
    // One run of the game over the shared data folder: the interface started, the bag open
    // with the first item selected, then the chest and the tool panel with a tool chosen.
    struct Seen {
        std::string lang;
        std::string itemName, itemDesc, toolTitle;     // what the records give for that language
        std::string shownName, shownDesc, shownTitle;  // what the panels show
        std::vector<std::string> problems;             // texts in the wrong language, font or size
        int texts = 0;                                 // language-aware texts looked at
    };

    gptest::GameDriver::Options Options(gp::GreenpatchGame& hooks) {
        auto options = gptest::GameDriver::Options::Game(hooks);
        options.dataDir = folder.Path();
        return options;
    }

    // A start that only chooses the language, then quits.
    void ChooseLanguage(const char* lang) {
        gp::GreenpatchGame hooks;
        gptest::GameDriver driver(Options(hooks));
        ASSERT_TRUE(driver.ok()) << driver.error();
        driver.prefsSet("Lang", lang);
    }

    Seen RunOnce(const char* setLangBeforeQuit = nullptr) {
        Seen seen;
        gp::GreenpatchGame hooks;
        gptest::GameDriver driver(Options(hooks));
        EXPECT_TRUE(driver.ok()) << driver.error();
        if (!driver.ok()) return seen;
        driver.wait(1.0f);
        game::GameManager* gm = game::GameManager::Ins;
        if (!gm || !gm->uiManager || !game::SaveManager::Ins) {
            ADD_FAILURE() << "the game did not build its interface";
            return seen;
        }
        game::UIManager* ui = gm->uiManager;
        seen.lang = game::SaveManager::Ins->lang;
        gm->StartGame();
        driver.wait(0.1f);

        const std::string root = "~/GameManager/MainCanvas/";
        EXPECT_TRUE(driver.tap(root + "Menu/Bag")) << driver.lastLine();
        driver.wait(0.4f);
        // The first tile holding something (a new game starts with food and seeds).
        std::string tile;
        if (ui->bag)
            for (game::ItemSlot* slot : ui->bag->object().GetComponentsInChildren<game::ItemSlot>())
                if (!slot->itemName.empty()) {
                    tile = "~/" + slot->object().Path();
                    break;
                }
        EXPECT_FALSE(tile.empty()) << "the bag shows no item";
        EXPECT_TRUE(driver.tap(tile)) << driver.lastLine();
        driver.wait(0.2f);
        if (ui->bag && ui->bag->curItem) {
            const game::ItemData* item =
                gm->database ? gm->database->FindItem(ui->bag->curItem->itemName) : nullptr;
            EXPECT_NE(item, nullptr);
            if (item) {
                const auto& text = seen.lang == "EN" ? item->EN : item->TH;
                seen.itemName = text.name;
                seen.itemDesc = text.desc;
            }
        }
        seen.shownName = TextAt(driver.world(), root + "BagPanel/Panel/Name");
        seen.shownDesc = TextAt(driver.world(), root + "BagPanel/Panel/Desc");
        Check(driver.world(), seen, "bag");
        if (ui->storage) {
            ui->storage->Show(true);
            driver.wait(0.4f);
            Check(driver.world(), seen, "chest");
            ui->storage->Show(false);
        }
        EXPECT_TRUE(driver.tap(root + "Menu/Tool")) << driver.lastLine();
        driver.wait(0.4f);
        EXPECT_TRUE(driver.tap(root + "ToolPanel/Panel/Slots/axe")) << driver.lastLine();
        driver.wait(0.2f);
        if (ui->tool) {
            auto title = ui->tool->toolNames.find("axe");
            if (title != ui->tool->toolNames.end())
                seen.toolTitle = seen.lang == "EN" ? title->second.EN : title->second.TH;
        }
        seen.shownTitle = TextAt(driver.world(), root + "ToolPanel/Panel/Ribbon/Head");
        Check(driver.world(), seen, "tools");
        if (setLangBeforeQuit) driver.prefsSet("Lang", setLangBeforeQuit);
        return seen;
    }

    // Every shown, non-empty text under the interface that has a language selector: its font
    // and size are the current language's, and an English screen has no Thai letters.
    static void Check(gp::World& world, Seen& seen, const char* where) {
        gp::SceneObject* canvas = world.Find("~/GameManager/MainCanvas");
        if (!canvas) {
            seen.problems.push_back(std::string(where) + ": no interface");
            return;
        }
        for (gp::Text* t : canvas->GetComponentsInChildren<gp::Text>()) {
            if (t->text.empty() || !t->object().activeInHierarchy()) continue;
            std::string name = std::string(where) + ": " + t->object().name() + " \"" + t->text + "\"";
            if (seen.lang == "EN" && HasThai(t->text)) seen.problems.push_back(name + " is Thai");
            auto* sel = t->object().GetComponent<game::LanguageSelector>();
            if (!sel) continue;
            ++seen.texts;
            auto style = sel->lang_style.find(seen.lang);
            if (style == sel->lang_style.end()) {
                seen.problems.push_back(name + " has no style for " + seen.lang);
                continue;
            }
            if (t->font != style->second.font)
                seen.problems.push_back(name + " drawn in " + t->font + ", not " + style->second.font);
            if (static_cast<int>(t->fontSize) != style->second.size)
                seen.problems.push_back(name + " at size " + std::to_string(static_cast<int>(t->fontSize)));
        }
    }

    // The text of the element at a path, "" when absent.
    static std::string TextAt(gp::World& world, const std::string& path) {
        gp::SceneObject* o = world.Find(path);
        gp::Text* t = o ? o->GetComponent<gp::Text>() : nullptr;
        return t ? t->text : "";
    }

    gptest::TestFolder folder;
};

std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += s + "\n";
    return out;
}

TEST_F(LanguageRestart, TheOtherLanguageShowsEverywhereAfterARestart) {
    // Whatever the system language, the player chooses Thai and quits.
    ChooseLanguage("TH");
    Seen thai = RunOnce("EN");
    Seen english = RunOnce();

    EXPECT_EQ(thai.lang, "TH");
    EXPECT_EQ(english.lang, "EN");
    for (const Seen* s : {&thai, &english}) {
        EXPECT_TRUE(s->problems.empty()) << s->lang << ":\n" << Join(s->problems);
        EXPECT_GT(s->texts, 0) << s->lang;
        EXPECT_FALSE(s->itemName.empty()) << s->lang;
        EXPECT_FALSE(s->toolTitle.empty()) << s->lang;
        EXPECT_EQ(s->shownName, s->itemName) << s->lang;
        EXPECT_EQ(s->shownDesc, s->itemDesc) << s->lang;
        EXPECT_EQ(s->shownTitle, s->toolTitle) << s->lang;
    }
    EXPECT_TRUE(HasThai(thai.itemName)) << thai.itemName;
    EXPECT_TRUE(HasThai(thai.toolTitle)) << thai.toolTitle;
    EXPECT_FALSE(HasThai(english.itemName)) << english.itemName;
    EXPECT_NE(thai.itemName, english.itemName);
    EXPECT_NE(thai.itemDesc, english.itemDesc);
}

}  // namespace
