// Start-up: the first frame of the title is drawn from the title's own pictures only; the
// interface kept for later (the bag, the tools, the day) is rasterised after that frame; the
// content tables are read once.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/GreenpatchGame.h"
#include "game/core/Database.h"
#include "platform/render/SpriteCache.h"
#include "platform/storage/Paths.h"
#include "support/GameDriver.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text of a scene with the templates it builds from, followed through every level.
std::string SceneWithTemplates(const std::string& contentDir, const std::string& scene) {
    std::string all;
    std::set<std::string> seen;
    std::vector<std::string> files = {contentDir + "/scenes/" + scene + ".json"};
    while (!files.empty()) {
        const std::string file = files.back();
        files.pop_back();
        if (!seen.insert(file).second) continue;
        const std::string text = ReadText(file);
        all += text;
        const std::string key = "\"template\":";
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            size_t open = text.find('"', at + key.size());
            size_t close = open == std::string::npos ? open : text.find('"', open + 1);
            if (close == std::string::npos) break;
            files.push_back(contentDir + "/resources/" + text.substr(open + 1, close - open - 1) + ".json");
        }
    }
    return all;
}

TEST(FirstFrameTest, TheFirstFrameRasterisesOnlyPicturesOfTheTitleScene) {
    const int tablesRead = game::Database::ReadCount();
    gp::GreenpatchGame hooks;
    gptest::GameDriver driver(gptest::GameDriver::Options::Game(hooks));
    ASSERT_TRUE(driver.ok()) << driver.error();
    gp::SpriteCache* sprites = gp::SpriteCache::Current();
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(sprites->rasterCount(), 0) << "nothing is rasterised before the first frame is drawn";
    driver.wait(1.0f / 60.0f);  // the first frame

    const std::string title = SceneWithTemplates(gp::Paths::ContentDir(), driver.scene());
    const std::set<std::string> drawn = sprites->TexturedNames();
    EXPECT_FALSE(drawn.empty());
    for (const std::string& name : drawn)
        EXPECT_NE(title.find('"' + name + '"'), std::string::npos)
            << name << " is not a picture of the title scene, yet the first frame rasterised it";

    // The interface waiting for the game is prepared in the frames after the first.
    driver.wait(1.2f);  // the start button is shown by now
    const std::set<std::string> later = sprites->TexturedNames();
    EXPECT_GT(later.size(), drawn.size());

    // Into the house and out to the farm: the tables read at the start serve all of it.
    ASSERT_TRUE(driver.tap("Canvas/StartButton")) << driver.lastLine();
    driver.wait(1.5f);
    EXPECT_EQ(game::Database::ReadCount(), tablesRead + 1);
}

}  // namespace
