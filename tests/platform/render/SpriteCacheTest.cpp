// Sprites: an SVG is rasterised once per size bucket and reused within it; a missing sprite is
// logged once with its path and drawn as a visible placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/render/RenderFixture.h"
#include "platform/storage/TestFolder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Log.h"

namespace {

using gptest::RenderFixture;

// Small sprites step by about 41%, large ones (a full-screen background) by about 9%.
TEST(SpriteCacheBuckets, SizesGrowInStepsOfAboutFortyPercentThenNinePercentPast512) {
    struct Case {
        float pixels;
        int bucket;
    };
    const Case cases[] = {{0, 16},     {5, 16},     {16, 16},     {17, 23},     {22.5f, 23},  {23, 32},
                          {100, 128},  {128, 128},  {129, 182},   {512, 512},   {513, 559},   {1000, 1024},
                          {1280, 1328}, {1920, 2048}, {2056, 2234}, {5000, 4096}};
    for (const Case& c : cases) EXPECT_EQ(gp::SpriteCache::Bucket(c.pixels), c.bucket) << c.pixels;
    // Never smaller than asked (no blurry upscale), never much larger.
    for (float p = 16; p < 4000; p *= 1.07f) {
        int b = gp::SpriteCache::Bucket(p);
        EXPECT_GE(b, p);
        EXPECT_LE(b, p * (p > 512 ? 1.0906f : 1.4143f) + 1) << p;
    }
}

using SpriteCacheTest = RenderFixture;

TEST_F(SpriteCacheTest, AnSvgIsRasterisedOncePerBucket) {
    auto a = sprites->Get("t/dot", 100, 100);
    auto b = sprites->Get("t/dot", 110, 120);  // same bucket (128)
    ASSERT_NE(a.texture, nullptr);
    EXPECT_FALSE(a.placeholder);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.width, 128);
    EXPECT_EQ(sprites->rasterCount(), 1);
    auto c = sprites->Get("t/dot", 300, 300);  // a bigger bucket: drawn again, sharp
    EXPECT_NE(c.texture, a.texture);
    EXPECT_EQ(c.width, 363);
    EXPECT_EQ(sprites->rasterCount(), 2);
    sprites->Get("t/dot", 101, 101);
    EXPECT_EQ(sprites->rasterCount(), 2);
}

// A shade or fade of one colour is the same picture at any size: one small texture, stretched.
TEST_F(SpriteCacheTest, AFlatColourIsOneSmallTextureAtEverySize) {
    auto big = sprites->Get("t/red", 1900, 1000);
    auto small = sprites->Get("t/red", 300, 300);
    EXPECT_FALSE(big.placeholder);
    EXPECT_EQ(big.texture, small.texture);
    EXPECT_EQ(big.width, 16);
    EXPECT_EQ(sprites->rasterCount(), 1);
    auto dot = sprites->Get("t/dot", 1900, 1900);  // not flat: drawn at its size
    EXPECT_EQ(dot.width, 2048);
}

// After a scene change the renderer lets go of the large textures the new scene does not draw;
// small ones (icons, buttons) and the ones still drawn stay.
TEST_F(SpriteCacheTest, LargeTexturesNotDrawnSinceAFrameAreDropped) {
    sprites->NewFrame();
    sprites->Get("t/dot", 1200, 1200);  // the old place's background
    sprites->Get("t/dot", 64, 64);      // an icon
    sprites->NewFrame();
    const uint64_t sceneStart = sprites->frame();
    sprites->Get("t/dot", 600, 600);  // still drawn in the new scene
    EXPECT_EQ(sprites->textureCount(), 3u);
    sprites->DropUnusedSince(sceneStart, gp::SpriteCache::kLargeTexture);
    EXPECT_EQ(sprites->textureCount(), 2u);
    const int before = sprites->rasterCount();
    sprites->Get("t/dot", 600, 600);
    sprites->Get("t/dot", 64, 64);
    EXPECT_EQ(sprites->rasterCount(), before);  // neither was drawn again
    sprites->Get("t/dot", 1200, 1200);
    EXPECT_EQ(sprites->rasterCount(), before + 1);
}

TEST_F(SpriteCacheTest, TheBudgetDropsTheLeastRecentlyDrawn) {
    sprites->SetBudget(5u << 20);
    sprites->Get("t/dot", 600, 600);  // 609x609: 1.5 MB
    sprites->Get("t/dot", 700, 700);  // 724x724: 2.1 MB
    sprites->Get("t/dot", 600, 600);  // drawn again: now the most recent
    sprites->Get("t/dot", 800, 800);  // 861x861, 3 MB: over the budget, 700 goes
    EXPECT_LE(sprites->textureBytes(), 5u << 20);
    const int before = sprites->rasterCount();
    sprites->Get("t/dot", 600, 600);
    EXPECT_EQ(sprites->rasterCount(), before);
    sprites->Get("t/dot", 700, 700);
    EXPECT_EQ(sprites->rasterCount(), before + 1);
}

TEST_F(SpriteCacheTest, TheSpritesOwnSizeComesFromTheSvg) {
    EXPECT_FLOAT_EQ(sprites->Info("t/blue").width, 200);
    EXPECT_FLOAT_EQ(sprites->Info("t/blue").height, 100);
    EXPECT_FLOAT_EQ(sprites->Info("t/boxy").width, 64);  // from the viewBox alone
    EXPECT_FLOAT_EQ(sprites->Info("t/boxy").height, 32);
    gp::SceneObject* o = world->CreateObject("S");
    auto* sr = o->AddComponent<gp::SpriteRenderer>();
    sr->sprite = "t/blue";
    EXPECT_FLOAT_EQ(sr->DrawSize().x, 2.0f);  // 100 pixels a unit
    EXPECT_FLOAT_EQ(sr->DrawSize().y, 1.0f);
    sr->size = {4, 0};  // one side given: the other keeps the aspect
    EXPECT_FLOAT_EQ(sr->DrawSize().y, 2.0f);
}

TEST_F(SpriteCacheTest, AMissingSpriteIsLoggedOnceAndDrawnAsAPlaceholder) {
    gp::Log::StartCapture();
    auto a = sprites->Get("nowhere/ghost", 64, 64);
    auto b = sprites->Get("nowhere/ghost", 200, 200);
    std::vector<std::string> lines = gp::Log::StopCapture();
    EXPECT_TRUE(a.placeholder);
    EXPECT_NE(a.texture, nullptr);
    EXPECT_EQ(a.texture, b.texture);
    long mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("nowhere/ghost") != std::string::npos &&
               l.find("sprites/nowhere/ghost.svg") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);

    // On screen it is magenta and black, not nothing.
    gp::SceneObject* o = world->CreateObject("Ghost");
    auto* sr = o->AddComponent<gp::SpriteRenderer>();
    sr->sprite = "nowhere/ghost";
    sr->size = {10, 10};  // covers the whole view
    scene->Draw(*world);
    SDL_RenderPresent(renderer);
    bool magenta = false, black = false;
    for (int x = 0; x < kW; x += 3) {
        uint32_t p = Pixel(x, kH / 2);
        magenta |= p == 0xFF00FF;
        black |= p == 0x000000;
    }
    EXPECT_TRUE(magenta);
    EXPECT_TRUE(black);
}

}  // namespace

// A large picture is kept on disk and read back at the next start, drawing the same pixels; a
// cut or stale file is rasterised afresh.
TEST_F(SpriteCacheTest, LargeRasterisationsAreKeptOnDiskAndDrawTheSame) {
    gptest::TestFolder cache;
    sprites->SetDiskCache(cache.Path(), 64u << 20);
    auto* sr = Sprite("Dot", "t/dot", "Default", 0);
    sr->size = {40, 40};  // far larger than the screen: a texture of well over 256 KB
    DrawAndRead(0, 0);
    EXPECT_EQ(sprites->diskHits(), 0);
    const std::vector<uint8_t> drawn(static_cast<uint8_t*>(surface->pixels),
                                     static_cast<uint8_t*>(surface->pixels) + surface->pitch * surface->h);
    int files = 0;
    std::string file;
    for (const auto& e : std::filesystem::directory_iterator(cache.Path())) file = e.path().string(), ++files;
    ASSERT_EQ(files, 1);

    // The next start: a new cache over the same folder.
    scene.reset();
    sprites = std::make_unique<gp::SpriteCache>(renderer, gptest::RenderFixtureDir());
    sprites->SetDiskCache(cache.Path(), 64u << 20);
    scene = std::make_unique<gp::SceneRenderer>(renderer, *sprites, *texts);
    DrawAndRead(0, 0);
    EXPECT_EQ(sprites->diskHits(), 1);
    const std::vector<uint8_t> again(static_cast<uint8_t*>(surface->pixels),
                                     static_cast<uint8_t*>(surface->pixels) + surface->pitch * surface->h);
    EXPECT_EQ(drawn, again);

    // A cut file is not used, and is written anew.
    const auto whole = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, whole / 2);
    scene.reset();
    sprites = std::make_unique<gp::SpriteCache>(renderer, gptest::RenderFixtureDir());
    sprites->SetDiskCache(cache.Path(), 64u << 20);
    scene = std::make_unique<gp::SceneRenderer>(renderer, *sprites, *texts);
    DrawAndRead(0, 0);
    EXPECT_EQ(sprites->diskHits(), 0);
    EXPECT_EQ(std::filesystem::file_size(file), whole);
}

TEST_F(SpriteCacheTest, TheDiskCacheStaysUnderItsLimit) {
    gptest::TestFolder cache;
    sprites->SetDiskCache(cache.Path(), 5u << 20);  // room for one or two of these pictures
    for (float px : {700.f, 800.f, 900.f, 1000.f}) sprites->Get("t/dot", px, px);
    std::uintmax_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(cache.Path())) total += e.file_size();
    EXPECT_LE(total, 5u << 20);
    EXPECT_GT(total, 0u);
}
