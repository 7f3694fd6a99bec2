/*
 * Checks the decorated room against the save it is built from. Furnish writes free objects into
 * the save and then enters the house, so a test edits the record first and reads the live room
 * afterwards; in a new game entries 0 to 3 are the wall, floor, bed and door, and the added
 * objects follow from 4. The drag tests switch moving mode on with SetAvailable, move an object
 * with DragTo and let go with StopDrag. Positions are then checked on the live object and in its
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "customisation/CustomWorld.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Draggable.h"

namespace {

using customtest::CustomWorld;
using game::DecoData;
using game::DecType;

class RoomTest : public CustomWorld {
  protected:
    // The room of a new game plus the free objects given (name, kind, position).
    void Furnish(std::vector<DecoData> extra) {
        // The additions must be in the save before Enter, because the room makes its objects from
        // the record while the scene comes up.
        for (auto& d : extra) data().deco_objects.push_back(d);
        Enter();
    }
    static DecoData Obj(const char* name, DecType kind, gp::Vec2 at) {
        DecoData d(name, kind);
        d.position = at;
        return d;
    }
    // The index counts live objects, not record entries. The two differ by the four fixtures, and
    // by one more for each earlier entry that could not be shown.
    game::DecorationObject& object(size_t i) { return *room->objects.at(i); }
    // Drags an object as the finger does: grabbed, moved to `to` in steps, let go.
    void DragTo(game::DecorationObject& o, gp::Vec2 to) {
        // Leaves the object held: the caller calls StopDrag, so a test can look at the room in
        // between.
        o.StartDrag();
        const gp::Vec2 from = o.object().position();
        // Each step is worked out from the start point, so a correction made by Draging does not
        // add up over the steps. From y = -3 to y = 4 the object is put at -1.25, 0.5, 2.25 and 4.
        for (int step = 1; step <= 4; ++step) {
            o.object().SetPosition(from + (to - from) * (static_cast<float>(step) / 4.0f));
            o.Draging();
        }
    }
};

TEST_F(RoomTest, TheRoomIsBuiltFromTheRecord) {
    auto& list = data().deco_objects;
    list[0].name = "wall2";
    list[1].name = "floor3";
    list[2].name = "bed2";
    list[3].name = "door3";
    Furnish({Obj("wallobj1", DecType::wallobj, {1, 3}), Obj("floorobj2", DecType::floorobj, {-2, -3}),
             Obj("floorobj2", DecType::floorobj, {3, -4})});
    ASSERT_TRUE(room->wallObj);
    EXPECT_EQ(room->wallObj->GetComponent<gp::SpriteRenderer>()->sprite, "decoration/wall2");
    EXPECT_EQ(room->floorObj->GetComponent<gp::SpriteRenderer>()->sprite, "decoration/floor3");
    ASSERT_TRUE(room->bedSp);
    EXPECT_EQ(room->bedSp->sprite, "decoration/bed2");
    EXPECT_TRUE(room->shadowBedSp);
    EXPECT_EQ(room->door->sprite, "decoration/door3");
    ASSERT_EQ(room->objects.size(), 3u);
    EXPECT_EQ(object(0).object().position(), (gp::Vec2{1, 3}));
    EXPECT_EQ(object(1).object().position(), (gp::Vec2{-2, -3}));
    EXPECT_EQ(object(0).decType, DecType::wallobj);
    EXPECT_EQ(room->PlacedCount("floorobj2"), 2);
    // Outside moving mode nothing can be grabbed and the bed still takes taps.
    for (auto& h : room->objects) EXPECT_FALSE(h->quickDrag->enabled());
    EXPECT_TRUE(world->Find("/Sleep")->GetComponent<gp::BoxCollider2D>()->enabled());
}

// A damaged record: designs the content lacks, an object far outside the room, one without a
// usable position. The room shows what it can, logs each once and keeps every entry.
TEST_F(RoomTest, ABadRecordShowsWhatItCanAndKeepsEveryEntry) {
    data().deco_objects[0].name = "wall77";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The messages are written while the room is being built, so capture has to start before
    // Furnish.
    gp::Log::StartCapture();
    Furnish({Obj("sofa99", DecType::floorobj, {0, -2}), Obj("floorobj1", DecType::floorobj, {500, -400}),
             Obj("wallobj2", DecType::wallobj, {nan, 2}), Obj("floorobj3", DecType::floorobj, {-1, -2})});
    const auto lines = gp::Log::StopCapture();
    ASSERT_EQ(data().deco_objects.size(), 8u);
    EXPECT_EQ(data().deco_objects[0].name, "wall77");
    EXPECT_EQ(data().deco_objects[4].name, "sofa99");
    ASSERT_TRUE(room->wallObj);
    EXPECT_EQ(room->wallObj->GetComponent<gp::SpriteRenderer>()->sprite, "decoration/wall1");
    // sofa99 gets no live object, so live objects 0, 1 and 2 belong to entries 5, 6 and 7.
    ASSERT_EQ(room->objects.size(), 3u);
    gp::Vec2 min, max;
    room->AreaOf(DecType::floorobj, min, max);
    const gp::Vec2 far = object(0).object().position();
    EXPECT_TRUE(far.x >= min.x && far.x <= max.x && far.y >= min.y && far.y <= max.y) << far.x << "," << far.y;
    // The position pulled back into the room is also written to the record, and the NaN one is
    // replaced there by a finite number.
    EXPECT_EQ(data().deco_objects[5].position, far);
    EXPECT_TRUE(std::isfinite(data().deco_objects[6].position.x));
    EXPECT_EQ(object(2).object().position(), (gp::Vec2{-1, -2}));
    int wall = 0, sofa = 0, outside = 0;
    for (const auto& l : lines) {
        wall += l.find("wall77") != std::string::npos;
        sofa += l.find("sofa99") != std::string::npos;
        outside += l.find("far outside") != std::string::npos;
    }
    EXPECT_EQ(wall, 1);
    EXPECT_EQ(sofa, 1);
    EXPECT_EQ(outside, 1);
}

TEST_F(RoomTest, MovingModeDimsTheFixturesAndLetsObjectsBeGrabbed) {
    data().chest.push_back("chest");
    Furnish({Obj("floorobj1", DecType::floorobj, {0, -3})});
    room->SetAvailable(true);
    EXPECT_EQ(room->mode, game::DecorationManager::Mode::EDITING);
    for (auto& c : room->col) EXPECT_FALSE(c->enabled()) << c->object().name();
    for (auto* sr : {room->door.get(), room->chest.get(), room->chestShadow.get(), room->bedSp.get()})
        EXPECT_FLOAT_EQ(sr->color.a, 0.3f) << sr->object().name();
    EXPECT_TRUE(object(0).quickDrag->enabled());
    EXPECT_TRUE(object(0).col->enabled());
    room->SetAvailable(false);
    for (auto& c : room->col) EXPECT_TRUE(c->enabled());
    EXPECT_FLOAT_EQ(room->door->color.a, 1.0f);
    EXPECT_FALSE(object(0).quickDrag->enabled());
}

TEST_F(RoomTest, WhileOneIsDraggedTheOthersAreDimmedAndLocked) {
    Furnish({Obj("floorobj1", DecType::floorobj, {0, -3}), Obj("wallobj1", DecType::wallobj, {2, 3}),
             Obj("floorobj4", DecType::floorobj, {-3, -3})});
    room->SetAvailable(true);
    // There is no StopDrag yet, so the object is still held and the checks see the room in
    // mid-drag.
    DragTo(object(0), {1, -2});
    EXPECT_EQ(room->curObj.get(), &object(0));
    EXPECT_EQ(object(0).sp->sortingOrder, 10);
    for (size_t i : {1u, 2u}) {
        EXPECT_FLOAT_EQ(object(i).sp->color.a, 0.35f);
        EXPECT_FALSE(object(i).quickDrag->enabled());
    }
    EXPECT_FLOAT_EQ(object(2).shadow->color.a, 0.35f) << "a floor object's footprint fades with it";
    object(0).StopDrag();
    EXPECT_FALSE(room->curObj);
    for (size_t i : {0u, 1u, 2u}) {
        EXPECT_FLOAT_EQ(object(i).sp->color.a, 1.0f);
        EXPECT_TRUE(object(i).quickDrag->enabled());
    }
    EXPECT_EQ(object(0).sp->sortingOrder, object(0).order);
}

// The footprint stays inside its area: the cases of the placement rule.
TEST_F(RoomTest, DropsAreFittedIntoTheObjectsArea) {
    Furnish({Obj("floorobj2", DecType::floorobj, {0, -3}), Obj("wallobj3", DecType::wallobj, {0, 3})});
    room->SetAvailable(true);
    game::DecorationObject& chair = object(0);
    game::DecorationObject& shelf = object(1);
    const gp::Vec2 mid = room->limMidXY, lo = room->limMinXY, hi = room->limMaxXY;
    auto half = [](game::DecorationObject& o) {
        gp::Rect b = o.Bounds();
        return gp::Vec2{b.w / 2, b.h / 2};
    };
    struct Case {
        const char* what;
        game::DecorationObject* obj;
        gp::Vec2 to;
        bool bounce;
    };
    // The cases run in order on the same two objects, so each drag starts where that object's
    // previous drop ended. Only the first lets go of a floor object above the floor area, and only
    // there are a bounce and the move sound expected.
    const Case cases[] = {
        {"floor object onto the wall", &chair, {0, 4}, true},
        {"floor object past the floor's right edge", &chair, {mid.x + 5, -3}, false},
        {"floor object below the room", &chair, {lo.x - 3, lo.y - 4}, false},
        {"wall object below the floor line", &shelf, {0, -2}, false},
        {"wall object above the room", &shelf, {hi.x + 4, hi.y + 4}, false},
    };
    for (const Case& c : cases) {
        gp::AudioManager::Get().ClearHistory();
        game::DecorationObject& o = *c.obj;
        DragTo(o, c.to);
        o.StopDrag();
        EXPECT_EQ(o.bounce, c.bounce) << c.what;
        EXPECT_EQ(SfxCount("move"), c.bounce ? 1 : 0) << c.what;
        // The object may still be moving when StopDrag returns; its place is read once it has come
        // to rest.
        Run(0.4f);
        const gp::Vec2 p = o.object().position();
        const gp::Vec2 e = half(o);
        const gp::Vec2 f = p + o.dif;  // footprint centre
        gp::Vec2 min, max;
        room->AreaOf(o.decType, min, max);
        // The whole footprint has to fit, not just its centre: with a half width of 1 and a left
        // limit of -8, the centre may go no further left than -7.
        EXPECT_GE(f.x - e.x, min.x - 1e-3f) << c.what;
        EXPECT_LE(f.x + e.x, max.x + 1e-3f) << c.what;
        EXPECT_GE(f.y - e.y, min.y - 1e-3f) << c.what;
        EXPECT_LE(f.y + e.y, max.y + 1e-3f) << c.what;
        // Written to the record at once.
        EXPECT_NEAR(room->Record(o.data)->position.x, p.x, 1e-4f) << c.what;
        EXPECT_NEAR(room->Record(o.data)->position.y, p.y, 1e-4f) << c.what;
    }
    // The edges the player meets: the top of the floor area and the floor-wall line.
    DragTo(chair, {0, 4});
    chair.StopDrag();
    Run(0.4f);
    // The top edge of the chair's footprint meets the line at mid.y. With the line at 0.45 and a
    // half height of 0.5, the centre would rest at -0.05.
    EXPECT_NEAR(chair.object().position().y + chair.dif.y + half(chair).y, mid.y, 1e-3f);
    DragTo(shelf, {0, -2});
    shelf.StopDrag();
    Run(0.4f);
    // The shelf meets the same line from above with its bottom edge, so the same numbers would put
    // its centre at 0.95.
    EXPECT_NEAR(shelf.object().position().y + shelf.dif.y - half(shelf).y, mid.y, 1e-3f);
}

TEST_F(RoomTest, ALiftedFloorObjectLandsWithASquash) {
    Furnish({Obj("floorobj1", DecType::floorobj, {0, -3})});
    room->SetAvailable(true);
    DragTo(object(0), {0, 4});
    object(0).StopDrag();
    // Just past the end of the fall, while the squash still shows; a longer wait would find the
    // scale back at 1.
    Run(game::DecorationObject::kDropSeconds + 0.04f);
    EXPECT_LT(object(0).object().localScale.y, 0.95f);
    Run(0.4f);
    EXPECT_NEAR(object(0).object().localScale.y, 1.0f, 1e-3f);
}

TEST_F(RoomTest, TakingBackRemovesTheFirstLoadedCopyAndItsRecord) {
    Furnish({Obj("floorobj1", DecType::floorobj, {-2, -3}), Obj("wallobj1", DecType::wallobj, {0, 3}),
             Obj("floorobj1", DecType::floorobj, {2, -3})});
    // The first floorobj1 is entry 4. Its removal moves wallobj1 from 5 to 4 and the second copy
    // from 6 to 5, so a live object that kept its old index would reach the wrong entry.
    room->RemoveDecoObject("floorobj1");
    Run(0.05f);
    ASSERT_EQ(room->objects.size(), 2u);
    ASSERT_EQ(data().deco_objects.size(), 6u);
    EXPECT_EQ(data().deco_objects[4].name, "wallobj1");
    EXPECT_EQ(data().deco_objects[5].position, (gp::Vec2{2, -3}));
    // The live objects still point at their own records.
    EXPECT_EQ(room->Record(object(0).data)->name, "wallobj1");
    EXPECT_EQ(room->Record(object(1).data)->position, (gp::Vec2{2, -3}));
    room->SetAvailable(true);
    DragTo(object(1), {1, -2});
    object(1).StopDrag();
    EXPECT_EQ(data().deco_objects[5].position, object(1).Place()->position());
    EXPECT_EQ(data().deco_objects[4].position, (gp::Vec2{0, 3}));
}

// On a 4:3 screen the view ends inside the room: the side limits follow the view, the lower
// limit only ever moves down.
class NarrowRoomTest : public CustomWorld {
  protected:
    void SetUp() override {
        // The size is set first because the base SetUp passes it to the screen before making the
        // world.
        screenWidth = 1024;
        screenHeight = 768;
        CustomWorld::SetUp();
    }
};

TEST_F(NarrowRoomTest, TheLimitsFollowTheView) {
    Enter();
    const gp::CameraView v = gp::Camera::MainView(*world);
    EXPECT_NEAR(room->limMinXY.x, v.Min().x, 1e-4f);
    EXPECT_NEAR(room->limMaxXY.x, v.Max().x, 1e-4f);
    EXPECT_GT(room->limMinXY.x, -10.6f);
    // The limit is no higher than the lower of the two: a view ending at -5 still leaves it at
    // -5.9 or below, one ending at -7 takes it to -7 or below.
    EXPECT_LE(room->limMinXY.y, std::min(-5.9f, v.Min().y));
    EXPECT_FLOAT_EQ(room->limMidXY.y, 0.45f);
}

}  // namespace
