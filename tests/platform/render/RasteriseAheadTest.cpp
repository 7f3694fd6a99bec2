// Pictures rasterised ahead: what a scene's file says its first frame draws (and at what size),
// and that a picture rasterised on another thread is the very one the cache would draw; and the
// pictures the build ships, read instead of rasterised when they match.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/render/ScenePictures.h"
#include "platform/render/SpriteCache.h"
#include "platform/storage/Paths.h"
#include "platform/storage/TestFolder.h"

namespace {
namespace fs = std::filesystem;

// What a new drawing cache did for one sprite: where its picture came from.
struct Counts {
    int ahead = -1, shipped = -1, rasters = -1;
};

// The pixels of a sprite's texture at a size, as the cache has it: copied unscaled and unblended
// onto a picture of its size bucket (which the texture fits).
std::vector<uint8_t> TexturePixels(const std::string& contentDir, const std::string& name, float w, float h,
                                   Counts& counts) {
    std::vector<uint8_t> pixels;
    const int bw = gp::SpriteCache::Bucket(w), bh = gp::SpriteCache::Bucket(h);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (r) {
        gp::SpriteCache cache(r, contentDir);
        const auto tex = cache.Get(name, w, h);
        counts = {cache.aheadHits(), cache.shippedHits(), cache.rasterCount()};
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
std::vector<uint8_t> TexturePixels(const std::string& contentDir, const std::string& name, float w, float h,
                                   int& aheadHits) {
    Counts counts;
    std::vector<uint8_t> pixels = TexturePixels(contentDir, name, w, h, counts);
    aheadHits = counts.ahead;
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

// Two colours, so never taken for a flat one; large enough at 800x800 to be kept on disk.
const char* kPicture =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><rect width=\"100\" "
    "height=\"100\" fill=\"#2a6b3c\"/><circle cx=\"40\" cy=\"55\" r=\"30\" fill=\"#f0c040\"/></svg>";

// The one picture file in a folder ("" when there is not exactly one).
std::string OnlyPicture(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".rgba") files.push_back(e.path().string());
    return files.size() == 1 ? files[0] : "";
}

void Overwrite(const std::string& file, size_t at, const std::vector<unsigned char>& bytes) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(std::streamoff(at));
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Pictures shipped with the game: the build's folder holds what the game's own rasteriser draws,
// a picture there at its key is read instead of rasterised, and one that does not match (another
// SVG text, another size, a cut or damaged file, none at all) is rasterised instead.
TEST(ShippedPicturesTest, AShippedPictureIsReadAtItsKeyAndOneThatDoesNotMatchIsRasterised) {
    SDL_Init(0);
    gptest::TestFolder content, shipped;
    fs::create_directories(content.File("sprites/t"));
    const std::string svg = content.File("sprites/t/big.svg");
    gptest::WriteText(svg, kPicture);
    std::string error;
    ASSERT_EQ(gp::SpriteCache::ShipPictures(content.Path(), shipped.Path(),
                                            {{"t/big", 800, 800}, {"t/big", 800, 800}, {"t/big", 60, 60}}, error),
              1)
        << error << " (once for the large size; the small one is not shipped)";
    const std::string file = OnlyPicture(shipped.Path());
    ASSERT_FALSE(file.empty());
    const std::vector<unsigned char> pristine = gptest::ReadBytes(file);

    Counts first;
    const std::vector<uint8_t> drawn = TexturePixels(content.Path(), "t/big", 800, 800, first);  // none shipped yet
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(first.shipped, 0);

    struct Case {
        const char* what;
        std::function<void()> spoil;  // done to the shipped file (or the SVG) before the start
        float width;
        int shippedHits;
    };
    const Case cases[] = {
        {"as shipped", [] {}, 800, 1},
        {"asked at another size", [] {}, 1200, 0},
        {"cut short", [&] { fs::resize_file(file, pristine.size() / 2); }, 800, 0},
        {"one byte too many", [&] { std::ofstream(file, std::ios::binary | std::ios::app) << 'x'; }, 800, 0},
        {"its magic damaged", [&] { Overwrite(file, 0, {'X'}); }, 800, 0},
        {"stamped for another text", [&] { Overwrite(file, 16, {0x55, 0xAA}); }, 800, 0},
        {"stamped with another size", [&] { Overwrite(file, 8, {0x10, 0x02}); }, 800, 0},
        {"gone", [&] { fs::remove(file); }, 800, 0},
        {"of an SVG changed since", [&] { gptest::WriteText(svg, std::string(kPicture) + "\n"); }, 800, 0},
    };
    gp::SpriteCache::SetShippedFolder(shipped.Path());
    for (const Case& c : cases) {
        gptest::WriteBytes(file, pristine);
        gptest::WriteText(svg, kPicture);
        c.spoil();
        // The start rasterises ahead only what it will not find shipped.
        gp::SpriteCache::RasteriseAhead(content.Path(), "", {{"t/big", c.width, c.width}});
        EXPECT_EQ(gp::SpriteCache::aheadCount(), c.shippedHits == 1 ? 0u : 1u) << c.what;
        gp::SpriteCache::DropAhead();
        Counts counts;
        const std::vector<uint8_t> asked = TexturePixels(content.Path(), "t/big", c.width, c.width, counts);
        EXPECT_EQ(counts.shipped, c.shippedHits) << c.what;
        EXPECT_EQ(counts.rasters, 1) << c.what;
        if (c.width == 800)
            EXPECT_TRUE(asked == drawn) << c.what << ": not the picture the SVG draws";
        else
            EXPECT_FALSE(asked.empty()) << c.what;
    }
    EXPECT_EQ(OnlyPicture(shipped.Path()), file) << "a start writes nothing into the shipped folder";
    EXPECT_TRUE(gptest::ReadBytes(file) == pristine) << "a start writes nothing into the shipped folder";
    gp::SpriteCache::SetShippedFolder("");
    SDL_Quit();
}

// What the build put beside the game is byte for byte what the game's rasteriser keeps on disk
// for the title's background at the start size of settings.json.
TEST(ShippedPicturesTest, TheBuildShipsWhatTheRasteriserDraws) {
    SDL_Init(0);
    const std::string content = gp::Paths::ContentDir();
    std::ifstream in(content + "/settings.json", std::ios::binary);
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(settings.is_object());
    const auto& app = settings["app"];
    const auto expected = gp::ScenePictures(content, app.value("firstScene", std::string()), app.value("width", 0),
                                            app.value("height", 0));
    const gp::SpriteCache::Expected* background = nullptr;
    for (const auto& e : expected)
        if (e.name == "place/Home_bg") background = &e;
    ASSERT_NE(background, nullptr) << "the title no longer draws place/Home_bg";

    gptest::TestFolder disk;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        gp::SpriteCache cache(r, content);
        cache.SetDiskCache(disk.Path(), 64u << 20);
        cache.Get(background->name, background->pixelWidth, background->pixelHeight);
        EXPECT_EQ(cache.shippedHits(), 0);
        EXPECT_EQ(cache.diskHits(), 0);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    const std::string kept = OnlyPicture(disk.Path());
    ASSERT_FALSE(kept.empty());
    const std::string shipped = gp::Paths::Join(GP_SHIPPED_PICTURES_DIR, fs::path(kept).filename().string());
    ASSERT_TRUE(fs::is_regular_file(shipped)) << shipped << " was not made by the build";
    EXPECT_TRUE(gptest::ReadBytes(shipped) == gptest::ReadBytes(kept));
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
