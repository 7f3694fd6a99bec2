// Pictures rasterised ahead: what a scene's file says its first frame draws (and at what size),
// and that a picture rasterised on another thread is the very one the cache would draw.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/render/ScenePictures.h"
#include "platform/render/SpriteCache.h"
#include "platform/storage/Paths.h"
#include "platform/storage/TestFolder.h"

namespace {

// The pixels of a sprite's texture at a size, as the cache has it: copied unscaled and unblended
// onto a picture of its size bucket (which the texture fits).
std::vector<uint8_t> TexturePixels(const std::string& contentDir, const std::string& name, float w, float h,
                                   int& aheadHits) {
    std::vector<uint8_t> pixels;
    const int bw = gp::SpriteCache::Bucket(w), bh = gp::SpriteCache::Bucket(h);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (r) {
        gp::SpriteCache cache(r, contentDir);
        const auto tex = cache.Get(name, w, h);
        aheadHits = cache.aheadHits();
        if (tex.texture && !tex.placeholder && tex.width > 64 && tex.width <= bw && tex.height <= bh) {
            SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
            const SDL_Rect whole{0, 0, tex.width, tex.height};
            SDL_RenderCopy(r, tex.texture, nullptr, &whole);
            SDL_RenderFlush(r);
            const auto* bytes = static_cast<const uint8_t*>(target->pixels);
            pixels.assign(bytes, bytes + size_t(target->pitch) * size_t(target->h));
        }
        SDL_DestroyRenderer(r);
    }
    SDL_FreeSurface(target);
    return pixels;
}

// Asks a drawing cache that keeps large pictures in `folder` for a sprite, as a start does;
// how many it took from a picture rasterised ahead and how many from the disk.
struct Hits {
    int ahead = -1, disk = -1;
};
Hits AskWithDiskCache(const std::string& contentDir, const std::string& folder, const std::string& name, float w,
                      float h) {
    Hits hits;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (r) {
        gp::SpriteCache cache(r, contentDir);
        cache.SetDiskCache(folder, 64u << 20);
        cache.Get(name, w, h);
        hits = {cache.aheadHits(), cache.diskHits()};
    }
    if (r) SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return hits;
}

// The title's background at the sizes a window and a full-HD screen draw it, another place's
// and a few large sprites: byte for byte the same whether rasterised ahead or when asked for.
TEST(RasteriseAheadTest, APictureRasterisedAheadIsTheOneTheCacheRasterisesItself) {
    struct Case {
        const char* sprite;
        float width, height;
    };
    const Case cases[] = {{"place/Home_bg", 1440, 720},
                          {"place/Home_bg", 2160, 1080},
                          {"place/Farm_bg", 1440, 720},
                          {"place/home_house", 700, 560},
                          {"place/market_bakery", 640, 640}};
    SDL_Init(0);
    const std::string content = gp::Paths::ContentDir();
    for (const Case& c : cases) {
        int hitsAsked = -1, hitsAhead = -1;
        const std::vector<uint8_t> asked = TexturePixels(content, c.sprite, c.width, c.height, hitsAsked);
        gp::SpriteCache::RasteriseAhead(content, "", {{c.sprite, c.width, c.height}});
        EXPECT_EQ(gp::SpriteCache::aheadCount(), 1u) << c.sprite;
        const std::vector<uint8_t> ahead = TexturePixels(content, c.sprite, c.width, c.height, hitsAhead);
        EXPECT_EQ(hitsAsked, 0) << c.sprite;
        EXPECT_EQ(hitsAhead, 1) << c.sprite << " was not taken from the picture rasterised ahead";
        ASSERT_FALSE(asked.empty()) << c.sprite;
        EXPECT_TRUE(asked == ahead) << c.sprite << " at " << c.width << "x" << c.height;
        EXPECT_EQ(gp::SpriteCache::aheadCount(), 0u);
    }
    SDL_Quit();
}

// Only large pictures are rasterised ahead, only once for a size, not those kept on disk, and
// one asked for at another size is left alone until it is dropped; the same when what to
// rasterise is found on another thread.
TEST(RasteriseAheadTest, OnlyLargePicturesNotOnDiskAreRasterisedAheadAndTheRestAreDropped) {
    SDL_Init(0);
    const std::string content = gp::Paths::ContentDir();
    gp::SpriteCache::RasteriseAhead(content, "",
                                    {{"place/Home_bg", 1440, 720},
                                     {"place/Home_bg", 1440, 720},  // the same again
                                     {"place/Home_bg", 100, 50},    // small: drawn when asked
                                     {"place/no_such_picture", 1440, 720}});
    EXPECT_EQ(gp::SpriteCache::aheadCount(), 1u);
    {
        int hits = -1;
        TexturePixels(content, "place/Home_bg", 2160, 1080, hits);  // another size
        EXPECT_EQ(hits, 0);
        EXPECT_EQ(gp::SpriteCache::aheadCount(), 0u)
            << "a drawing cache drops what it has not taken when it goes";
    }

    // Found on a thread of its own: what counts or takes the pictures waits until they are known.
    gp::SpriteCache::RasteriseAheadOf(
        [] { return std::vector<gp::SpriteCache::Expected>{{"place/Home_bg", 1440, 720}}; }, content, "");
    EXPECT_EQ(gp::SpriteCache::aheadCount(), 1u);
    {
        int hits = -1;
        TexturePixels(content, "place/Home_bg", 1440, 720, hits);
        EXPECT_EQ(hits, 1);
    }

    // A start whose disk cache already has the picture reads it back instead.
    gptest::TestFolder disk;
    ASSERT_EQ(AskWithDiskCache(content, disk.Path(), "place/Home_bg", 1440, 720).disk, 0);
    ASSERT_EQ(disk.Entries().size(), 1u);
    gp::SpriteCache::RasteriseAhead(content, disk.Path(),
                                    {{"place/Home_bg", 1440, 720}, {"place/Farm_bg", 1440, 720}});
    EXPECT_EQ(gp::SpriteCache::aheadCount(), 1u) << "only the picture that is not on disk";
    gp::SpriteCache::DropAhead();
    EXPECT_EQ(gp::SpriteCache::aheadCount(), 0u);
    SDL_Quit();
}

// The thread that rasterises ahead writes the picture to the disk cache as soon as it is done:
// a first frame that asks only after that still takes the picture itself, not the file.
TEST(RasteriseAheadTest, APictureDoneAndKeptOnDiskBeforeItIsAskedForIsStillTaken) {
    SDL_Init(0);
    const std::string content = gp::Paths::ContentDir();
    gptest::TestFolder disk;
    gp::SpriteCache::RasteriseAhead(content, disk.Path(), {{"place/Home_bg", 1440, 720}});
    ASSERT_EQ(gp::SpriteCache::aheadCount(), 1u);
    for (int i = 0; i < 500 && disk.Entries().empty(); ++i) SDL_Delay(10);
    ASSERT_EQ(disk.Entries().size(), 1u) << "the picture was not written to the disk cache";
    SDL_Delay(500);  // the write (through a file renamed into place) is over by now
    const Hits hits = AskWithDiskCache(content, disk.Path(), "place/Home_bg", 1440, 720);
    EXPECT_EQ(hits.ahead, 1);
    EXPECT_EQ(hits.disk, 0);
    EXPECT_EQ(gp::SpriteCache::aheadCount(), 0u);
    SDL_Quit();
}

void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// What a scene's file says: the first camera's scale of pixels, each sprite's size (its own,
// the size field, the scale of its parents), and what is left out.
TEST(ScenePicturesTest, TheSpritesOfASceneFileAtThePixelSizeTheCameraDrawsThem) {
    gptest::TestFolder content;
    Write(content.File("sprites/t/wide.svg"),
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"400\"><rect width=\"800\" "
          "height=\"400\" fill=\"#123456\"/><rect width=\"10\" height=\"10\" fill=\"#abcdef\"/></svg>");
    auto sprite = [](const std::string& extra) {
        return "\"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"t/wide\"" + extra + "}]";
    };
    Write(content.File("scenes/S.json"),
          "{\"objects\": ["
          "{\"name\": \"Plain\", " +
              sprite("") +
              "},"
              "{\"name\": \"Rig\", \"position\": [3, 3], \"children\": [{\"name\": \"Cam\", \"components\": "
              "[{\"type\": \"Camera\", \"orthographicSize\": 4}]}]},"
              "{\"name\": \"Sized\", " +
              sprite(", \"size\": [2, 0]") +
              "},"
              "{\"name\": \"Parent\", \"scale\": [2, 3], \"children\": [{\"name\": \"Child\", \"scale\": "
              "[0.5, 1], " +
              sprite(", \"size\": [1, 1]") +
              "}]},"
              "{\"name\": \"Hidden\", \"active\": false, " +
              sprite("") +
              "},"
              "{\"name\": \"Turned\", \"rotation\": 30, " +
              sprite("") +
              "},"
              "{\"name\": \"Built\", \"template\": \"x\", " +
              sprite("") +
              "},"
              "{\"name\": \"Off\", \"components\": [{\"type\": \"SpriteRenderer\", \"enabled\": false, "
              "\"sprite\": \"t/wide\"}]},"
              "{\"name\": \"Missing\", \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": "
              "\"t/none\"}]}"
              "]}");
    Write(content.File("scenes/NoCamera.json"), "{\"objects\": [{\"name\": \"Plain\", " + sprite("") + "}]}");

    struct Case {
        const char* scene;
        int width, height;
        std::vector<gp::SpriteCache::Expected> expected;
    };
    // 720 pixels over a view 8 units high: 90 pixels a unit; 1080: 135.
    const Case cases[] = {
        {"S", 1280, 720, {{"t/wide", 720, 360}, {"t/wide", 180, 90}, {"t/wide", 90, 270}}},
        {"S", 1920, 1080, {{"t/wide", 1080, 540}, {"t/wide", 270, 135}, {"t/wide", 135, 405}}},
        {"NoCamera", 1280, 720, {}},
        {"NoSuchScene", 1280, 720, {}},
    };
    for (const Case& c : cases) {
        const auto got = gp::ScenePictures(content.Path(), c.scene, c.width, c.height);
        ASSERT_EQ(got.size(), c.expected.size()) << c.scene << " " << c.width;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.expected[i].name);
            EXPECT_FLOAT_EQ(got[i].pixelWidth, c.expected[i].pixelWidth) << c.scene << " #" << i;
            EXPECT_FLOAT_EQ(got[i].pixelHeight, c.expected[i].pixelHeight) << c.scene << " #" << i;
        }
    }
}

}  // namespace
