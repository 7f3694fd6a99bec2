// Start-up: the first frame of the title is drawn from the title's own pictures only; the
// interface kept for later (the bag, the tools, the day) is rasterised after that frame; the
// content tables are read once; the title's background, rasterised while the window opens or
// read from the pictures the build ships, shows the same first frame as one rasterised for it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/GreenpatchGame.h"
#include "game/core/Database.h"
#include "platform/render/MediaLibraries.h"
#include "platform/render/SpriteCache.h"
#include "platform/storage/Paths.h"
#include "platform/storage/TestFolder.h"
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

// The pixels of a PNG file, as RGBA rows; empty when it cannot be read.
std::vector<uint8_t> PngPixels(const std::string& file, int& w, int& h) {
    std::vector<uint8_t> pixels;
    SDL_Surface* read = gp::media::Image().Load(file.c_str());
    SDL_Surface* rgba = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        w = rgba->w;
        h = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
            pixels.insert(pixels.end(), row, row + size_t(rgba->w) * 4);
        }
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
    return pixels;
}

// At a window's size and at full HD: the first frame with the title's pictures rasterised ahead
// takes them (nothing left over once the title has settled), and a start that also has the
// pictures the build ships reads them at the start size of settings.json (1280x720) and
// rasterises ahead only at another; each is pixel for pixel the frame drawn with neither.
TEST(FirstFrameTest, TheTitleRasterisedAheadOrShippedShowsTheSameFirstFrame) {
    struct Size {
        int width, height;
    };
    struct Start {
        const char* what;
        bool ahead, shipped;
    };
    const Start starts[] = {{"rasterised when asked", false, false},
                            {"rasterised ahead", true, false},
                            {"shipped, or rasterised ahead", true, true}};
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}}) {
        const bool startSize = size.width == 1280;
        gptest::TestFolder shots;
        std::vector<uint8_t> frames[3];
        int w[3] = {0, 0, 0}, h[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            const Start& start = starts[i];
            gp::GreenpatchGame hooks;
            auto options = gptest::GameDriver::Options::Game(hooks);
            options.width = size.width;
            options.height = size.height;
            options.rasteriseAhead = start.ahead;
            options.shippedPictures = start.shipped;
            gptest::GameDriver driver(options);
            ASSERT_TRUE(driver.ok()) << driver.error();
            driver.wait(1.0f / 60.0f);  // the first frame
            gp::SpriteCache* sprites = gp::SpriteCache::Current();
            ASSERT_NE(sprites, nullptr);
            const bool shipped = start.shipped && startSize;
            EXPECT_EQ(sprites->aheadHits() > 0, start.ahead && !shipped)
                << start.what << " at " << size.width << "x" << size.height;
            EXPECT_EQ(sprites->shippedHits() > 0, shipped) << start.what << " at " << size.width << "x" << size.height;
            const std::string file = shots.File("first" + std::to_string(i) + ".png");
            ASSERT_TRUE(driver.screenshot(file));
            frames[i] = PngPixels(file, w[i], h[i]);
            driver.wait(0.1f);
            EXPECT_EQ(gp::SpriteCache::aheadCount(), 0u);
        }
        ASSERT_FALSE(frames[0].empty());
        EXPECT_EQ(w[0], size.width);
        EXPECT_EQ(h[0], size.height);
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(w[i], w[0]);
            EXPECT_EQ(h[i], h[0]);
            EXPECT_TRUE(frames[0] == frames[i]) << "the first frame at " << size.width << "x" << size.height
                                                << " differs " << starts[i].what;
        }
    }
}

}  // namespace
