/*
 * Checks how junk is drawn, restored, cleared and refused, for cover that is removed once and for
 * junk that grows back. Each test builds its own area object in a field world and compares two
 * sides: the pieces in the scene and their entries in the save. Areas read the save when they
 * start, so a test writes its record before calling CoverArea or Area. Taps then start an action
 * or a refusal, and the tests run time forward before checking results that arrive late.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "farming/FieldWorld.h"
#include "game/places/Junk.h"
#include "game/places/JunkArea.h"
#include "game/places/UsefulArea.h"

namespace {

using game::Junk;
using game::UsefulArea;

class JunkTest : public fieldtest::FieldWorld {
  protected:
    // A cover area with twelve authored positions (the plot template's lot).
    UsefulArea* CoverArea(const std::string& name, int level = 1) {
        // The object's name is also the key of its list in data().junk, so it decides which record
        // the area uses.
        gp::SceneObject* obj = world->CreateObject(name, world->sceneRoot());
        obj->localPosition = {-2, 1};
        auto* area = obj->AddComponent<UsefulArea>();
        // Lays out four columns and three rows; i / 4 is an integer division. For i = 5 this gives
        // x = -1.5 + 1 = -0.5 and y = 0.8 * 1 - 0.8 = 0.
        for (int i = 0; i < 12; ++i) area->positions.push_back({-1.5f + (i % 4), 0.8f * (i / 4) - 0.8f});
        area->needToolLevel = level;
        // Lets the area start and set up its pieces, so positions and level must be assigned
        // before this.
        Run(0.04f);
        return area;
    }
    // Returns the first match or null when no piece of that kind is left.
    Junk* PieceOfKind(UsefulArea* area, const std::string& kind) {
        for (Junk* j : area->Pieces())
            if (j->object().name() == kind) return j;
        return nullptr;
    }
    int InBag(const std::string& item) { return bag().GetTotalNumItemByName(item); }
};

TEST_F(JunkTest, FreshCoverHasThreeOfEachKindAtNineDifferentPositions) {
    UsefulArea* area = CoverArea("plot1");
    const auto& list = data().junk["plot1"];
    ASSERT_EQ(list.size(), 9u);
    std::map<std::string, int> kinds;
    // A set keeps equal positions once, so nine entries mean that no two pieces share a spot.
    std::set<std::pair<float, float>> spots;
    for (const game::JunkData& j : list) {
        kinds[j.name]++;
        spots.insert({j.position.x, j.position.y});
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"drygrass1", 3}, {"rock1", 3}, {"smalltree1", 3}}));
    EXPECT_EQ(spots.size(), 9u);
    ASSERT_EQ(area->Pieces().size(), 9u);
    for (Junk* j : area->Pieces()) {
        EXPECT_EQ(j->needToolLevel, 1);
        EXPECT_TRUE(std::count(list.begin(), list.end(), j->coverData));
        EXPECT_EQ(j->object().localPosition, j->coverData.position);
    }
    EXPECT_FALSE(area->isJunkCleared);
}

TEST_F(JunkTest, ReturningRestoresExactlyTheRemainingPieces) {
    game::JunkData rock("rock1");
    rock.position = {0.5f, -0.8f};
    game::JunkData grass("drygrass1");
    grass.position = {-1.5f, 0};
    data().junk["plot1"] = {rock, grass};
    // An empty list on record means a cleared area, and must not lead to a fresh draw of nine.
    data().junk["hen_area1"] = {};
    // Level 2 differs from CoverArea's default of 1, so the check below shows that the level comes
    // from the area.
    UsefulArea* area = CoverArea("plot1", 2);
    ASSERT_EQ(area->Pieces().size(), 2u);
    EXPECT_EQ(PieceOfKind(area, "rock1")->object().localPosition, rock.position);
    EXPECT_EQ(PieceOfKind(area, "rock1")->needToolLevel, 2) << "cover pieces take the area's level";
    EXPECT_EQ(data().junk["plot1"].size(), 2u);

    UsefulArea* cleared = CoverArea("hen_area1");
    EXPECT_TRUE(cleared->isJunkCleared);
    EXPECT_TRUE(cleared->Pieces().empty());
    EXPECT_TRUE(data().junk["hen_area1"].empty());
}

TEST_F(JunkTest, ClearingWithTheRightToolTakesTimeEnergyAndAGatheringAction) {
    UsefulArea* area = CoverArea("plot1");
    Junk* rock = PieceOfKind(area, "rock1");
    ASSERT_NE(rock, nullptr);
    Hold("hammer");
    const int energy = data().energy;
    ASSERT_EQ(Tap(&rock->object()), "");
    EXPECT_TRUE(player().IsActing());
    EXPECT_EQ(data().junk["plot1"].size(), 9u) << "nothing changes before the action is done";
    Run(gm->characterManager->delay_smash + 0.2f);
    EXPECT_EQ(data().junk["plot1"].size(), 8u);
    // One less than the 23 gathering actions the day starts with.
    EXPECT_EQ(data().numGather, 22);
    EXPECT_EQ(data().energy, energy - gm->characterManager->energy_dig);
    // The save changes as soon as the action ends, while the item is only checked for in the bag
    // after a further second.
    Run(1.0f);
    EXPECT_EQ(InBag("stone"), 1);
    EXPECT_EQ(area->Pieces().size(), 8u);
}

TEST_F(JunkTest, RefusalsComeInTheirOrder) {
    UsefulArea* area = CoverArea("plot1", 2);
    Junk* tree = PieceOfKind(area, "smalltree1");
    ASSERT_NE(tree, nullptr);
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* key;
    };
    // Listed in the order the refusals are meant to come. The first three are tapped with the hand
    // selected, the rest with a tool that fails for one reason: wrong kind, level 1 against the
    // area's 2, or no use left.
    const Case cases[] = {
        {"night", [&] { data().time.time = 20; }, "dark"},
        {"no gathering left", [&] { data().numGather = 0; }, "needSleep"},
        {"no energy", [&] { data().energy = 0; }, "noEnergy"},
        {"wrong tool", [&] { Hold("hammer"); }, "noToolCarried"},
        {"axe too weak", [&] { Hold("axe", 1); }, "needToolLV2"},
        {"axe broken",
         [&] {
             Hold("axe", 2);
             // Level 2 satisfies the area, so only the spent tool can be the reason for refusing.
             data().tool_data["axe"].use = 0;
         },
         "toolBroken"},
    };
    for (const Case& c : cases) {
        // Starts from the current save and resets the fields that the cases change, so one case's
        // night or broken axe does not reach the next. The junk list stays as it is, since a
        // refusal removes nothing.
        game::SaveData fresh = data();
        fresh.time.time = 8;
        fresh.numGather = 23;
        fresh.energy = 50;
        fresh.tool_data["axe"].use = 1;
        *save->data = fresh;
        ui->tool->SelectTool("hand", false);
        c.setUp();
        ASSERT_EQ(Tap(&tree->object()), "") << c.what;
        EXPECT_EQ(Bubble(), Msg(c.key)) << c.what;
        EXPECT_FALSE(player().IsActing()) << c.what;
        // A refused tap must leave all nine pieces on record.
        EXPECT_EQ(data().junk["plot1"].size(), 9u) << c.what;
    }
}

TEST_F(JunkTest, LastPieceClearsTheArea) {
    game::JunkData grass("drygrass1");
    grass.position = {0, 0};
    data().junk["plot1"] = {grass};
    UsefulArea* area = CoverArea("plot1");
    Hold("sickle");
    // Uses at() so that an area without pieces throws here instead of reading past the end.
    ASSERT_EQ(Tap(&area->Pieces().at(0)->object()), "");
    Run(gm->characterManager->delay_slash + 0.2f);
    EXPECT_TRUE(data().junk["plot1"].empty());
    EXPECT_TRUE(area->isJunkCleared);
}

class RegrowingJunkTest : public JunkTest {
  protected:
    // Builds an area that keeps six draws for three positions. An empty requiredUnlock sets no
    // condition on showing them.
    game::JunkArea* Area(const std::string& requiredUnlock = "") {
        gp::SceneObject* obj = world->CreateObject("junk_home", world->sceneRoot());
        auto* area = obj->AddComponent<game::JunkArea>();
        area->positions = {{-3, 1}, {0, 1}, {3, 1}};
        area->junkList = {"rock1", "smalltree1", "drygrass1", "trash_can", "trash_bottle"};
        area->numJunk = 6;
        area->dayRandomMin = 2;
        // The upper bound is left out of the draw: 2 and 5 give waits of 2, 3 or 4 days.
        area->dayRandomMax = 5;
        area->requiredUnlock = requiredUnlock;
        Run(0.04f);
        return area;
    }
};

TEST_F(RegrowingJunkTest, NewDrawsWaitTwoToFourDaysHidden) {
    game::JunkArea* area = Area();
    const auto& list = data().junk_random["junk_home"];
    ASSERT_EQ(list.size(), 6u);
    for (const game::BloomObjectData& p : list) {
        EXPECT_GE(p.day, 2);
        EXPECT_LE(p.day, 4);
        EXPECT_NE(std::find(area->junkList.begin(), area->junkList.end(), p.name), area->junkList.end());
    }
    EXPECT_TRUE(area->Pieces().empty());
}

TEST_F(RegrowingJunkTest, ReadyPiecesShowAndAHandPieceGoesAtOnceEvenWithAFullBag) {
    game::BloomObjectData can("trash_can");
    // Day 0 makes the piece ready to show, while the rock with 3 days left stays hidden.
    can.day = 0;
    can.position = {0, 1};
    game::BloomObjectData waiting("rock1");
    waiting.day = 3;
    data().junk_random["junk_home"] = {can, waiting};
    // The limit of 100 rounds ends the loop even if adding wood stops using up slots.
    for (int i = 0; i < 100 && bag().NumFreeSlot() > 0; ++i) bag().AddItem("wood", 99);
    ASSERT_TRUE(bag().IsSlotFullByName("old_can"));
    game::JunkArea* area = Area();
    // The area tops the two entries up to six, but new draws wait at least two days, so the can is
    // the only piece showing.
    ASSERT_EQ(area->Pieces().size(), 1u);
    Junk* piece = area->Pieces()[0];
    EXPECT_EQ(piece->object().name(), "trash_can");
    ASSERT_EQ(Tap(&piece->object()), "");
    EXPECT_FALSE(player().IsActing());
    EXPECT_EQ(data().numGather, 23) << "a hand piece uses no gathering action";
    ASSERT_EQ(data().junk_random["junk_home"].size(), 5u);  // topped up to 6 at the start, the can gone
    // Gives the item time to reach the bag, so that the zero below means it was lost and not
    // merely late.
    Run(1.0f);
    EXPECT_EQ(bag().GetTotalNumItemByName("old_can"), 0) << "lost: the bag had no room";
    EXPECT_TRUE(area->Pieces().empty());
}

TEST_F(RegrowingJunkTest, ClosedPlaceShowsAndDrawsNothing) {
    Area("Farm");
    // Asks with contains because operator[] would create the very entry that must be absent.
    EXPECT_FALSE(data().junk_random.contains("junk_home"));
}

}  // namespace
