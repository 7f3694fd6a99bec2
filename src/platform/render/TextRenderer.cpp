/*
 * Breaks text into lines and renders it to white textures kept in a least-recently-used cache. On
 * a miss, Get picks the font, wraps the text, renders each line to a surface, copies these into
 * one block and uploads it. Defer notes texts for later and WarmUp sends them through Get within a
 * time budget. Wrap and Measure use the same font choice and line breaking but leave the cache
 * alone. cache_ and lru_ must change together, because each entry holds an iterator to its key in
 * the list.
 */
#include "platform/render/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/render/MediaLibraries.h"
#include "platform/render/ThaiWordBreak.h"
#include "platform/render/Utf8.h"

namespace gp {

namespace {
// Renderers nest: the constructor remembers the one before it and the destructor puts that back,
// which relies on destroying them in reverse order.
TextRenderer* gCurrent = nullptr;

// Marks that sit above or below the consonant before them; a line starting with one would tear it
// from its letter.
bool IsThaiCombining(uint32_t cp) {
    return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E);
}
// These vowels are written before the consonant they belong to, so no break may come right after
// one.
bool IsThaiLeadingVowel(uint32_t cp) {
    return cp >= 0x0E40 && cp <= 0x0E44;
}
bool IsThaiFollowingVowel(uint32_t cp) {
    return cp == 0x0E30 || cp == 0x0E32 || cp == 0x0E33 || cp == 0x0E45;
}
bool IsThai(uint32_t cp) {
    return cp >= 0x0E00 && cp <= 0x0E7F;
}

// One piece of a paragraph that may not be split further, and whether a line may end after it.
struct Piece {
    std::string text;
    bool space = false;  // a run of spaces (dropped at a line end)
};

// Splits a paragraph into words and spaces; a zero-width space is a break with no glyph.
std::vector<Piece> SplitWords(const std::string& para) {
    std::vector<Piece> out;
    std::string cur;
    bool curSpace = false;
    size_t i = 0;
    auto flush = [&] {
        if (!cur.empty()) out.push_back({cur, curSpace});
        cur.clear();
    };
    while (i < para.size()) {
        size_t start = i;
        uint32_t cp = NextCodePoint(para, i);
        if (cp == 0x200B) {  // zero-width space: a break opportunity only
            flush();
            continue;
        }
        bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
        // A piece ends where the text changes between spaces and other characters: "ab  cd" gives
        // "ab", two spaces and "cd".
        if (space != curSpace) flush();
        curSpace = space;
        // Copies the source bytes instead of encoding the code point again, so malformed input
        // passes through unchanged.
        cur.append(para, start, i - start);
    }
    flush();
    return out;
}

// Splits a word that is wider than a line at the places Thai (and any other script) may
// break: before a base letter that is not bound to a leading vowel; never before a mark.
std::vector<std::string> SplitClusters(const std::string& word) {
    std::vector<std::string> out;
    std::string cur;
    uint32_t prev = 0;
    size_t i = 0;
    while (i < word.size()) {
        size_t start = i;
        uint32_t cp = NextCodePoint(word, i);
        // U+0E40 U+0E01 U+0E32 stays one cluster: the consonant follows a leading vowel and the
        // last vowel is a following one. Another U+0E01 after it would start a new cluster. The
        // last range keeps combining accents of other scripts with their letter.
        bool canBreakBefore = !cur.empty() && !IsThaiCombining(cp) && !IsThaiFollowingVowel(cp) &&
                              !IsThaiLeadingVowel(prev) && !(cp >= 0x0300 && cp <= 0x036F);
        if (canBreakBefore) {
            out.push_back(cur);
            cur.clear();
        }
        cur.append(word, start, i - start);
        prev = cp;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

int WidthOf(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    media::Fonts().SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), previous_(gCurrent) {
    gCurrent = this;
}

TextRenderer::~TextRenderer() {
    // The SDL renderer must still exist at this point, since its textures are destroyed here.
    Clear();
    if (gCurrent == this) gCurrent = previous_;
}

TextRenderer* TextRenderer::Current() {
    return gCurrent;
}

void TextRenderer::Clear() {
    for (auto& [k, e] : cache_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    cache_.clear();
    lru_.clear();
}

bool TextRenderer::HasThai(const std::string& text) {
    size_t i = 0;
    while (i < text.size())
        if (IsThai(NextCodePoint(text, i))) return true;
    return false;
}

TTF_Font* TextRenderer::FontFor(const std::string& text, const TextStyle& style) {
    TTF_Font* font = fonts_.Get(style.family, style.pixelSize, style.bold);
    if (!font) return nullptr;
    // Thai shaping puts vowels and tone marks in place; Latin letters in the same line shape
    // fine under it too (the Thai fonts chosen carry Latin glyphs).
    const media::FontApi& ttf = media::Fonts();
    // Set on each call from the whole text: one Thai letter selects Thai shaping for all of it,
    // and a text without any selects Latin again.
    ttf.SetFontScriptName(font, HasThai(text) ? "Thai" : "Latn");
    ttf.SetFontDirection(font, TTF_DIRECTION_LTR);
    return font;
}

std::vector<std::string> TextRenderer::Wrap(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    TTF_Font* font = FontFor(text, style);
    size_t start = 0;
    // Each pass handles one paragraph. An empty text gives one empty line, and "a\n" gives "a" and
    // an empty line.
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        // With no font or no width the paragraph stays whole; going through SplitWords just
        // removes its zero-width spaces.
        if (!font || style.wrapWidth <= 0) {
            std::string clean;
            for (auto& p : SplitWords(para)) clean += p.text;
            lines.push_back(clean);
        } else {
            std::string line;
            auto place = [&](const std::string& piece, bool space) {
                if (space && line.empty()) return;  // no spaces at the start of a wrapped line
                std::string trial = line + piece;
                // Measures the joined line, as shaping may make it differ from the sum of its
                // pieces, and ignores trailing spaces and tabs so that they don't force a break.
                // An empty line accepts even a piece that is too wide, otherwise that piece could
                // never be placed.
                if (line.empty() || WidthOf(font, TrimRight(trial)) <= style.wrapWidth) {
                    line = trial;
                } else {
                    lines.push_back(TrimRight(line));
                    // A space that causes the break is swallowed; another piece opens the new
                    // line.
                    line = space ? "" : piece;
                }
            };
            // A word wider than a line breaks between letter clusters, the rule of last resort.
            auto placeWord = [&](const std::string& word) {
                if (WidthOf(font, word) > style.wrapWidth) {
                    // Clusters go through place one by one, so the first ones can still fill the
                    // rest of the current line.
                    for (auto& c : SplitClusters(word)) place(c, false);
                } else {
                    place(word, false);
                }
            };
            for (auto& p : SplitWords(para)) {
                if (p.space) {
                    place(p.text, true);
                } else if (HasThai(p.text)) {
                    // Thai runs words together without spaces: a line may end between any two
                    // of its words, found by the dictionary of the word breaker.
                    for (auto& w : ThaiWordBreak::Words(p.text)) placeWord(w);
                } else {
                    placeWord(p.text);
                }
            }
            lines.push_back(TrimRight(line));
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

void TextRenderer::Measure(const std::string& text, const TextStyle& style, int& width, int& height) {
    width = height = 0;
    TTF_Font* font = FontFor(text, style);
    if (!font) return;
    auto lines = Wrap(text, style);
    for (auto& l : lines) width = std::max(width, WidthOf(font, l));
    int skip = media::Fonts().FontLineSkip(font);
    int h = media::Fonts().FontHeight(font);
    // One font height plus a skip for each further line: height 30, skip 32, spacing 1.5 and three
    // lines give 30 + 96 = 126.
    height =
        lines.empty() ? 0 : h + static_cast<int>(std::lround(skip * style.lineSpacing * (lines.size() - 1)));
}

// Whatever changes the pixels must be part of the key, or Get would return a texture made for
// another style. "Hi" in family "Sans" with the other defaults ends in 24r0:0:1000, the spacing
// being counted in thousandths.
std::string TextRenderer::KeyOf(const std::string& text, const TextStyle& style) {
    return text + '\x1f' + style.family + '\x1f' + std::to_string(style.pixelSize) + (style.bold ? "b" : "r") +
           std::to_string(static_cast<int>(style.align)) + ':' + std::to_string(style.wrapWidth) + ':' +
           std::to_string(std::lround(style.lineSpacing * 1000));
}

void TextRenderer::Defer(const std::string& text, const TextStyle& style) {
    if (text.empty() || !renderer_) return;
    std::string key = KeyOf(text, style);
    if (cache_.count(key)) return;
    // A text noted twice waits once, since emplace keeps the entry already there.
    deferred_.emplace(std::move(key), std::make_pair(text, style));
}

size_t TextRenderer::WarmUp(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The clock is checked before each text, so the last one may run past the budget, and zero
    // seconds renders nothing.
    while (!deferred_.empty() && std::chrono::steady_clock::now() < until) {
        auto it = deferred_.begin();
        // Copied first, because erasing the entry destroys the strings it holds.
        const auto [text, style] = it->second;
        deferred_.erase(it);
        Get(text, style);
    }
    return deferred_.size();
}

// The cache keeps ownership of the returned texture: callers must not destroy it, and it is gone
// once the entry is evicted or Clear runs.
TextTexture TextRenderer::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || !renderer_) return {};
    std::string key = KeyOf(text, style);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        lru_.erase(it->second.lru);
        lru_.push_front(key);
        // The old iterator died with the erased node, so the entry must point at the new front.
        it->second.lru = lru_.begin();
        return it->second.tex;
    }
    TextTexture out;
    TTF_Font* font = FontFor(text, style);
    if (font) {
        auto lines = Wrap(text, style);
        SDL_Color white{255, 255, 255, 255};
        std::vector<SDL_Surface*> surfaces;
        int width = 1;
        for (auto& l : lines) {
            // An empty line keeps a null place in the list, so the index still gives its row.
            SDL_Surface* s = l.empty() ? nullptr : media::Fonts().RenderUTF8_Blended(font, l.c_str(), white);
            if (s) width = std::max(width, s->w);
            surfaces.push_back(s);
        }
        int lineH = media::Fonts().FontHeight(font);
        // Rounded once per step, so rows start on whole pixels: skip 32 at spacing 1.25 is 40, and
        // the third line starts at 80.
        int skip = static_cast<int>(std::lround(media::Fonts().FontLineSkip(font) * style.lineSpacing));
        int height = std::max(1, lineH + skip * static_cast<int>(lines.size() > 0 ? lines.size() - 1 : 0));
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            // The transparent pixels are white too, because linear scaling mixes neighbouring
            // colours and black would darken the glyph edges.
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
            for (size_t i = 0; i < surfaces.size(); ++i) {
                SDL_Surface* s = surfaces[i];
                if (!s) continue;
                SDL_Rect dst{0, static_cast<int>(i) * skip, s->w, s->h};
                if (style.align == TextAlign::Center) dst.x = (width - s->w) / 2;
                if (style.align == TextAlign::Right) dst.x = width - s->w;
                // A straight copy keeps the glyph edges' alpha as rendered.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, block, &dst);
            }
            out.texture = SDL_CreateTextureFromSurface(renderer_, block);
            if (out.texture) {
                SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
            }
            out.width = width;
            out.height = height;
            out.lines = static_cast<int>(lines.size());
            SDL_FreeSurface(block);
        }
        for (auto* s : surfaces)
            if (s) SDL_FreeSurface(s);
        ++renders_;
    }
    // An empty result is stored as well, so a text whose font was not found is not tried again
    // while its entry lasts.
    lru_.push_front(key);
    cache_[key] = Entry{out, lru_.begin()};
    // The new key is at the front, so eviction from the back takes the texture unused for longest.
    while (cache_.size() > limit_) {
        auto old = cache_.find(lru_.back());
        if (old != cache_.end()) {
            if (old->second.tex.texture) SDL_DestroyTexture(old->second.tex.texture);
            cache_.erase(old);
        }
        lru_.pop_back();
    }
    return out;
}

}  // namespace gp
