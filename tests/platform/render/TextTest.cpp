// Text: Thai shaping puts vowels and tone marks on their consonants (they take no width of
// their own), mixed Thai and Latin lines render, wrapping keeps marks with their letters.
#include <gtest/gtest.h>

#include "platform/render/RenderFixture.h"
#include "platform/system/Log.h"

namespace {

using TextTest = gptest::RenderFixture;

int Width(TTF_Font* f, const char* s) {
    int w = 0, h = 0;
    gp::media::Fonts().SizeUTF8(f, s, &w, &h);
    return w;
}

// The first row (from the top) with any ink in the rendered text.
int TopInkRow(TTF_Font* f, const char* s) {
    SDL_Surface* surf = gp::media::Fonts().RenderUTF8_Blended(f, s, SDL_Color{255, 255, 255, 255});
    if (!surf) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surf);
    int top = -1;
    for (int y = 0; y < rgba->h && top < 0; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if ((static_cast<uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x] >> 24) > 64) {
                top = y;
                break;
            }
    SDL_FreeSurface(rgba);
    return top;
}

TEST_F(TextTest, ThaiMarksSitOnTheirConsonant) {
    TTF_Font* font = fonts->Get("Loma", 64);
    ASSERT_NE(font, nullptr);
    gp::media::Fonts().SetFontScriptName(font, "Thai");
    // Vowels and tone marks stack over the consonant instead of taking room of their own.
    EXPECT_LE(Width(font, "ที่"), Width(font, "ท") * 1.15);
    EXPECT_LE(Width(font, "กิ้"), Width(font, "ก") * 1.15);
    // Shaping lifts a tone mark above an upper vowel: over "ิ" it sits higher than alone.
    int alone = TopInkRow(font, "ก้"), stacked = TopInkRow(font, "กิ้");
    ASSERT_GE(alone, 0);
    EXPECT_LT(stacked, alone);
}

TEST_F(TextTest, ThaiAndMixedLinesGiveATexture) {
    gp::TextStyle style;
    style.family = "Loma";
    style.pixelSize = 40;
    for (const char* s : {"ยินดีต้อนรับสู่กรีนแพตช์", "LV.MAX ระดับ 3", "Welcome to Greenpatch"}) {
        gp::TextTexture t = texts->Get(s, style);
        ASSERT_NE(t.texture, nullptr) << s;
        EXPECT_GT(t.width, 100) << s;
        EXPECT_GE(t.height, 40) << s;
        EXPECT_EQ(t.lines, 1) << s;
    }
    EXPECT_TRUE(gp::TextRenderer::HasThai("LV.MAX ระดับ 3"));
    EXPECT_FALSE(gp::TextRenderer::HasThai("LV.MAX"));
    // Cached: the same text and style make no second texture.
    int renders = texts->renderCount();
    texts->Get("LV.MAX ระดับ 3", style);
    EXPECT_EQ(texts->renderCount(), renders);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndKeepsMarksWithTheirLetters) {
    gp::TextStyle style;
    style.family = "Loma";
    style.pixelSize = 30;
    style.wrapWidth = 200;
    auto lines = texts->Wrap("one two three four five six seven", style);
    ASSERT_GT(lines.size(), 1u);
    for (auto& l : lines) {
        EXPECT_EQ(l.front() == ' ' || l.back() == ' ', false) << "[" << l << "]";
        int w = 0, h = 0;
        gp::media::Fonts().SizeUTF8(fonts->Get("Loma", 30), l.c_str(), &w, &h);
        EXPECT_LE(w, 200) << l;
    }
    // A Thai phrase without spaces wider than the line is broken between letters, never
    // between a letter and its marks.
    style.wrapWidth = 120;
    auto thai = texts->Wrap("ที่นี่มีผักสดทุกวันนะจ๊ะ", style);
    ASSERT_GT(thai.size(), 1u);
    std::string joined;
    for (auto& l : thai) {
        joined += l;
        unsigned char c0 = static_cast<unsigned char>(l[0]), c1 = static_cast<unsigned char>(l[1]),
                      c2 = static_cast<unsigned char>(l[2]);
        uint32_t first = ((c0 & 0x0f) << 12) | ((c1 & 0x3f) << 6) | (c2 & 0x3f);
        bool mark =
            first == 0x0E31 || (first >= 0x0E34 && first <= 0x0E3A) || (first >= 0x0E47 && first <= 0x0E4E);
        EXPECT_FALSE(mark) << "a line starts with a mark: " << l;
    }
    EXPECT_EQ(joined, "ที่นี่มีผักสดทุกวันนะจ๊ะ");
    // Explicit line breaks are kept.
    style.wrapWidth = 0;
    EXPECT_EQ(texts->Wrap("a\nb", style).size(), 2u);
}

TEST_F(TextTest, AnUnknownFamilyFallsBackAndIsLoggedOnce) {
    gp::Log::StartCapture();
    gp::TextStyle style;
    style.family = "NoSuchFamily";
    style.pixelSize = 24;
    gp::TextTexture t = texts->Get("still shown", style);
    texts->Get("shown again", style);
    auto lines = gp::Log::StopCapture();
    EXPECT_NE(t.texture, nullptr);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("NoSuchFamily") != std::string::npos; }),
              1);
}

}  // namespace
