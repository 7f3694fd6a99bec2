/*
 * Checks that the day HUD shows what the save record holds, names the phase of each hour and lets
 * taps through. The record tests write to the save data, let some game time run and then read the
 * texts back. The hour test calls the HUD's static functions directly, with the phase taken from
 * the game's own time settings.
 */
#include <gtest/gtest.h>

#include "farming/FieldWorld.h"
#include "game/time/DayHud.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/Text.h"

namespace {

class DayHudTest : public fieldtest::FieldWorld {
  protected:
    void SetUp() override {
        FieldWorld::SetUp();
        hud = ui->object().GetComponentInChildren<game::DayHud>(true);
        ASSERT_NE(hud, nullptr) << "the interface carries the day HUD";
    }
    // A missing object or text component yields a marker string, so the comparison fails readably
    // instead of crashing.
    static std::string TextOf(const gp::Handle<gp::SceneObject>& obj) {
        auto* t = obj ? obj->GetComponent<gp::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    game::DayHud* hud = nullptr;
};

TEST_F(DayHudTest, ShowsTheRecordAndFollowsItsChanges) {
    data().time.day = 3;
    data().time.time = 17;
    data().energy = 42;
    data().maxEnergy = 100;
    data().numGather = 5;
    Run(0.1f);
    EXPECT_EQ(TextOf(hud->dayText), "Day 3");
    EXPECT_EQ(TextOf(hud->hourText), "17:00  Evening");
    EXPECT_EQ(TextOf(hud->energyText), "42/100");
    EXPECT_EQ(TextOf(hud->gatherText), "Work left 5");
    ASSERT_NE(hud->phaseIcon, nullptr);
    EXPECT_EQ(hud->phaseIcon->sprite, "ui/icon_moon");

    // The day stays 3 here, so its line can change only because the language did.
    data().time.time = 9;
    data().numGather = 4;
    save->lang = "TH";
    Run(0.1f);
    EXPECT_EQ(TextOf(hud->dayText), "วันที่ 3");
    EXPECT_EQ(TextOf(hud->hourText), "9:00  กลางวัน");
    EXPECT_EQ(TextOf(hud->gatherText), "งานเหลือ 4");
    EXPECT_EQ(hud->phaseIcon->sprite, "ui/icon_sun");
}

TEST_F(DayHudTest, EveryHourReadsWithItsPhase) {
    struct Case {
        int hour;
        const char* en;
    };
    // Neighbouring hours pin the switches: 8 is still Morning and 9 is Noon, 15 is Noon and 16 is
    // Evening. Hour 25 runs past midnight and must read 1:00, still Night.
    const Case cases[] = {{6, "6:00  Morning"}, {8, "8:00  Morning"},  {9, "9:00  Noon"},
                          {15, "15:00  Noon"},  {16, "16:00  Evening"}, {19, "19:00  Night"},
                          {23, "23:00  Night"}, {25, "1:00  Night"},    {4, "4:00  Night"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(game::DayHud::HourLine(c.hour, game::DayHud::PhaseOf(c.hour, gm->time), "EN"), c.en);
    }
}

TEST_F(DayHudTest, NothingOfItTakesATap) {
    // The figures sit over the world: a finger on them reaches whatever lies beneath.
    gp::UiLayout::Run(*world);
    for (gp::SceneObject* obj : {hud->dayText.get(), hud->hourText.get(), hud->energyText.get(), hud->gatherText.get()}) {
        ASSERT_NE(obj, nullptr);
        auto* rt = obj->GetComponent<gp::RectTransform>();
        ASSERT_NE(rt, nullptr);
        gp::HitResult hit = gp::HitTester::Test(*world, gp::Camera::MainView(*world).WorldToScreen(rt->WorldCenter()));
        // Climbs from the hit object to the root, so a hit on any child of the HUD fails too. No
        // hit at all passes.
        for (gp::SceneObject* o = hit ? hit.object : nullptr; o; o = o->parent())
            EXPECT_NE(o, &hud->object()) << obj->Path() << " takes the tap";
    }
}

}  // namespace
