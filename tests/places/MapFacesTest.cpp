// The map tells villagers apart and keeps crowded spots readable: every villager's marker is a
// face drawn from that villager's own figure parts, and several markers at one spot stand side
// by side inside the map drawing, clear of each other and of the map's Close, at every screen
// shape the game fits to. The real game, headless, with the real content.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/places/MapFaces.h"
#include "game/places/MapManager.h"
#include "game/ui/UIManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "support/GameAtScreen.h"

namespace {

using gptest::ScreenSize;

// The screen rectangle of an interface element, in pixels.
gp::Rect OnScreen(gp::SceneObject* o) {
    auto* rt = o->GetComponent<gp::RectTransform>();
    gp::Vec2 c[4];
    rt->WorldCorners(c);
    const gp::CameraView view = gp::Camera::MainView(o->world());
    gp::Vec2 lo = view.WorldToScreen(c[0]), hi = lo;
    for (gp::Vec2 w : c) {
        gp::Vec2 s = view.WorldToScreen(w);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Overlap beyond half a pixel of rounding.
bool Overlap(const gp::Rect& a, const gp::Rect& b) {
    constexpr float e = 0.5f;
    return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h;
}

bool Inside(const gp::Rect& in, const gp::Rect& out) {
    constexpr float e = 0.5f;
    return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e &&
           in.y + in.h <= out.y + out.h + e;
}

std::string Str(const gp::Rect& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h));
}

class MapFacesTest : public gptest::GameAtScreen {
  protected:
    void SetUp() override {
        GameAtScreen::SetUp();
        if (HasFatalFailure()) return;
        map = gm->uiManager->map;
        ASSERT_NE(map, nullptr);
    }

    // Every villager the map has a picture for becomes available, dressed as the content
    // dresses it, and crowds into a few spots (the busiest first), at ten in the morning.
    std::vector<std::string> CrowdTheVillage() {
        game::SaveData& data = *game::SaveManager::Ins->data;
        for (const auto& [place, hours] : map->placeTime)
            if (std::find(data.unlocked_places.begin(), data.unlocked_places.end(), place) ==
                data.unlocked_places.end())
                data.unlocked_places.push_back(place);
        const std::vector<std::pair<std::string, int>> spots = {
            {"Activities", 5}, {"MarketDown", 4}, {"Lakehouse", 3}, {"Farmhouse", 3}, {"Engineer", 2}};
        std::vector<std::string> names;
        for (const auto& [name, sprite] : map->peopleSprites) names.push_back(name);
        data.people_available = names;
        size_t spot = 0;
        int left = spots[0].second;
        for (const std::string& name : names) {
            game::PersonSaveData& rec = data.people[name];
            rec.career = name;
            game::TakeLook(rec, gm->database->Person(name));
            rec.place = spots[spot].first;
            rec.startTime = 6;
            rec.endTime = 18;
            if (--left == 0 && spot + 1 < spots.size()) left = spots[++spot].second;
        }
        data.time.time = 10;
        return names;
    }

    game::MapManager* map = nullptr;
};

// Seventeen villagers crowd into five spots (one start of the game per screen shape).
//  - Each villager's marker carries a face made of the parts its figure wears in the world: its
//    skin's head, its hair, hat and glasses; no two villagers look the same on the map.
//  - Every marker is shown, lies inside the map drawing and on the screen, and covers neither
//    another marker, an animal icon nor the map's Close.
TEST_P(MapFacesTest, EveryVillagerShowsItsOwnFaceSideBySideInsideTheMap) {
    const std::vector<std::string> names = CrowdTheVillage();
    ASSERT_GE(names.size(), 10u) << "the content names the villagers";
    map->Show(true);
    driver->wait(0.1f);
    {
        SCOPED_TRACE("faces");
        const game::SaveData& data = *game::SaveManager::Ins->data;
        std::map<std::vector<std::string>, std::string> seen;
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            gp::SceneObject* marker = map->peopleTransform[name];
            ASSERT_NE(marker, nullptr);
            gp::SceneObject* face = marker->FindChild("face");
            ASSERT_NE(face, nullptr) << "the marker has no face";
            std::vector<std::string> picture;  // the face's sprites with where they sit
            std::set<std::string> sprites;
            for (gp::Image* image : face->GetComponentsInChildren<gp::Image>(true)) {
                auto* rt = image->object().GetComponent<gp::RectTransform>();
                picture.push_back(image->sprite + "@" + std::to_string(int(rt->anchoredPosition.x)) + "," +
                                  std::to_string(int(rt->anchoredPosition.y)));
                sprites.insert(image->sprite);
                EXPECT_FALSE(image->raycastTarget) << "a face takes no taps from the place under it";
            }
            const game::PersonSaveData& look = data.people.at(name);
            const game::BodySpriteSet* skin = gm->characterManager->BodySet(look.body);
            ASSERT_NE(skin, nullptr);
            EXPECT_TRUE(sprites.count(skin->sprites[2])) << "its skin's head " << skin->sprites[2];
            if (look.hair != 0) EXPECT_TRUE(sprites.count("hair/" + std::to_string(look.hair)));
            EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(), [](const std::string& s) {
                          return s.rfind("hat/", 0) == 0;
                      }) > 0,
                      look.hat != 0);
            EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(), [](const std::string& s) {
                          return s.rfind("glasses/", 0) == 0;
                      }) > 0,
                      look.glasses != 0);
            EXPECT_GE(sprites.size(), 4u) << "head, eyes, eyebrows and mouth at least";
            auto [it, fresh] = seen.emplace(picture, name);
            EXPECT_TRUE(fresh) << "looks the same as " << it->second;
        }

    }
    SCOPED_TRACE("layout");
    gp::UiLayout::Run(driver->world());
    gp::SceneObject* bg = map->bg.get();
    gp::SceneObject* close = map->object().Find("Frame/Close");
    ASSERT_TRUE(bg && close);
    const gp::Rect drawing = OnScreen(bg), closeRect = OnScreen(close);
    const gp::Rect screen{0, 0, float(gp::Screen::Width()), float(gp::Screen::Height())};
    std::vector<std::pair<std::string, gp::Rect>> placed;
    for (const std::string& name : names) {
        gp::SceneObject* marker = map->peopleTransform[name];
        ASSERT_TRUE(marker && marker->activeInHierarchy()) << name;
        placed.push_back({name, OnScreen(marker)});
    }
    for (gp::SceneObject* icon : map->animalList) placed.push_back({icon->name(), OnScreen(icon)});
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& [name, r] = placed[i];
        EXPECT_TRUE(Inside(r, drawing)) << name << " at " << Str(r) << " leaves the map " << Str(drawing);
        EXPECT_TRUE(Inside(r, screen)) << name << " at " << Str(r) << " is off the screen";
        EXPECT_FALSE(Overlap(r, closeRect)) << name << " covers Close";
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(r, placed[j].second)) << name << " " << Str(r) << " covers " << placed[j].first << " "
                                                       << Str(placed[j].second);
    }

}

INSTANTIATE_TEST_SUITE_P(Screens, MapFacesTest,
                         // 16:9, 4:3, a tall phone's 2340x1080 (halved), 2:1, 3:2 and 8:5: the shapes
                         // matter, small screens keep the test quick.
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{1170, 540},
                                           ScreenSize{1080, 540}, ScreenSize{1080, 720}, ScreenSize{1152, 720}),
                         gptest::ScreenName);

// The layout on its own: rows around the point, moved into the bounds and off a control.
TEST(MapMarkerLayout, RowsStayInsideAndClearOfControls) {
    const gp::Vec2 size{96, 96};
    const gp::Rect bounds{-770, -420, 1540, 840};
    const gp::Rect close{600, 380, 120, 120};
    struct Case {
        int count;
        gp::Vec2 centre;
    };
    for (Case c : {Case{1, {0, 0}}, Case{3, {0, 0}}, Case{7, {-740, 0}}, Case{4, {650, 360}}, Case{9, {250, -400}}}) {
        SCOPED_TRACE(c.count);
        const std::vector<gp::Vec2> at = game::LayOutMarkers(c.count, c.centre, size, 6, 4, bounds, {close});
        ASSERT_EQ(at.size(), static_cast<size_t>(c.count));
        for (size_t i = 0; i < at.size(); ++i) {
            const gp::Rect r{at[i].x - 48, at[i].y - 48, 96, 96};
            EXPECT_TRUE(Inside(r, bounds)) << Str(r);
            EXPECT_FALSE(Overlap(r, close)) << Str(r);
            for (size_t j = i + 1; j < at.size(); ++j)
                EXPECT_FALSE(Overlap(r, {at[j].x - 48, at[j].y - 48, 96, 96})) << i << " and " << j;
        }
    }
    // A lone marker with room to spare stays on its point.
    const std::vector<gp::Vec2> one = game::LayOutMarkers(1, {10, 20}, size, 6, 4, bounds, {close});
    EXPECT_FLOAT_EQ(one[0].x, 10);
    EXPECT_FLOAT_EQ(one[0].y, 20);
}

}  // namespace
