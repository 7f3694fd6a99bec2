/*
 * Drives the energy bar, built from its template, against a saved record. SetEnergy adds to the
 * record at once and lets the drawn width glide after it as frames run, while InitEnergy sets the
 * width from the record directly. Tests therefore call InitEnergy for a known start and Run to let
 * time pass.
 */
#include <gtest/gtest.h>

#include "game/time/EnergyBar.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "ui/ShellWorld.h"

using game::EnergyBar;

namespace {

class EnergyBarTest : public shelltest::ShellWorld {
  protected:
    void SetUp() override {
        // The base class must set up first, since the world used below comes from it.
        ShellWorld::SetUp();
        gp::SceneObject* canvas = world->CreateObject("MainCanvas", world->persistentRoot());
        gp::SceneObject* obj = world->Instantiate("ui/EnergyBar", canvas);
        bar = obj->GetComponent<EnergyBar>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->bar) << "the template's bar reference did not resolve";
        EXPECT_TRUE(world->contentErrors().empty());
    }
    EnergyBar* bar = nullptr;
};

// add is a change to the start value, not a new value.
struct SetCase {
    int start, max, add, expected;
};

TEST_F(EnergyBarTest, SetEnergyAddsAndClamps) {
    // Results are held between 0 and the record's own maximum: 3 - 5 gives 0, and 20 + 25 with a
    // maximum of 40 gives 40.
    const SetCase cases[] = {
        {3, 100, -5, 0}, {90, 100, 30, 100}, {50, 100, -10, 40},
        {0, 100, -1, 0}, {100, 100, 0, 100}, {20, 40, 25, 40},
    };
    for (const auto& c : cases) {
        data().energy = c.start;
        data().maxEnergy = c.max;
        bar->SetEnergy(c.add);
        EXPECT_EQ(data().energy, c.expected) << c.start << " + " << c.add << " of " << c.max;
    }
}

TEST_F(EnergyBarTest, BarWidthIsElevenToOneHundredElevenPixels) {
    // The width is 11 pixels plus one for each percent, so 33 of 100 gives 44.
    const std::pair<int, float> cases[] = {{0, 11.0f}, {100, 111.0f}, {50, 61.0f}, {33, 44.0f}};
    for (const auto& [energy, width] : cases) {
        data().energy = energy;
        data().maxEnergy = 100;
        bar->InitEnergy();
        EXPECT_FLOAT_EQ(bar->BarWidth(), width) << "energy " << energy;
    }
    // A record whose maximum is broken shows an empty bar instead of dividing by zero.
    data().energy = 5;
    data().maxEnergy = 0;
    bar->InitEnergy();
    EXPECT_FLOAT_EQ(bar->BarWidth(), 11.0f);
}

TEST_F(EnergyBarTest, TheWidthGlidesToTheNewValueOverOneSecond) {
    data().energy = 0;
    bar->InitEnergy();
    bar->SetEnergy(100);
    EXPECT_EQ(data().energy, 100);  // the record changes at once, only the look follows
    // Checked loosely halfway, so the test doesn't depend on the shape of the glide.
    Run(0.5f);
    EXPECT_GT(bar->BarWidth(), 12.0f);
    EXPECT_LT(bar->BarWidth(), 110.0f);
    // Now 0.95 seconds in, the bar must still be short of its end; the next 0.1 takes it past one
    // second.
    Run(0.45f);
    EXPECT_LT(bar->BarWidth(), 111.0f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(bar->BarWidth(), 111.0f);
}

TEST_F(EnergyBarTest, ANewChangeRestartsTheGlideFromWhereTheBarIs) {
    data().energy = 0;
    bar->InitEnergy();
    bar->SetEnergy(100);
    Run(0.5f);
    const float mid = bar->BarWidth();
    bar->SetEnergy(-100);
    // A full second counted from the second change; the first glide must not pull the bar back up.
    Run(1.05f);
    EXPECT_FLOAT_EQ(bar->BarWidth(), 11.0f);
    EXPECT_GT(mid, 11.0f);
}

TEST_F(EnergyBarTest, EmptyAndMax) {
    const std::tuple<int, bool, bool> cases[] = {
        {0, true, false}, {1, false, false}, {99, false, false}, {100, false, true}};
    for (const auto& [energy, empty, max] : cases) {
        data().energy = energy;
        EXPECT_EQ(bar->IsEmpty(), empty) << energy;
        EXPECT_EQ(bar->IsMax(), max) << energy;
    }
}

TEST_F(EnergyBarTest, WithoutARecordNothingChanges) {
    data().energy = 40;
    bar->InitEnergy();
    const float before = bar->BarWidth();
    // With the record gone the bar keeps its last width, and reports itself empty but not full.
    save->data.reset();
    bar->SetEnergy(10);
    bar->InitEnergy();
    Run(1.1f);
    EXPECT_FLOAT_EQ(bar->BarWidth(), before);
    EXPECT_TRUE(bar->IsEmpty());
    EXPECT_FALSE(bar->IsMax());
}

}  // namespace
