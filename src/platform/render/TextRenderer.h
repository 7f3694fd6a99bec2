#pragma once
// Turns a string into a texture: the font of a family at a pixel size, shaped by HarfBuzz
// (the Thai script is chosen when the text holds Thai letters, so vowels and tone marks sit on
// their consonants), wrapped to a width, each line aligned, lines spaced. Results are cached by
// text, font, size, wrap width, alignment and spacing; the colour is applied when drawing (the
// texture is white), which gives the same pixels as rendering in the colour. A text on the draw
// list that is not seen this frame is noted (Defer) and rendered after the frame (WarmUp), so
// fonts and the Thai dictionary are opened for the first text that shows, not before it.
#include <list>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gp {

class FontLibrary;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string family;
    int pixelSize = 24;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;         // pixels; 0 = no wrapping
    float lineSpacing = 1.0f;  // times the font's line height
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  // nullptr for an empty text
    int width = 0, height = 0;
    int lines = 0;
};

class TextRenderer {
  public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    static TextRenderer* Current();

    TextTexture Get(const std::string& text, const TextStyle& style);
    // Notes a text drawn unseen this frame (nothing if it is ready); WarmUp renders the noted
    // ones until `seconds` have passed and says how many still wait. NewFrame forgets them.
    void Defer(const std::string& text, const TextStyle& style);
    size_t WarmUp(double seconds);
    void NewFrame() { deferred_.clear(); }
    size_t deferredCount() const { return deferred_.size(); }
    // The lines the text breaks into at that width (pixels; 0 = only at line breaks).
    std::vector<std::string> Wrap(const std::string& text, const TextStyle& style);
    // The pixel size of the whole block, without making a texture.
    void Measure(const std::string& text, const TextStyle& style, int& width, int& height);

    static bool HasThai(const std::string& text);
    size_t cachedCount() const { return cache_.size(); }
    int renderCount() const { return renders_; }
    void Clear();

  private:
    struct Entry {
        TextTexture tex;
        std::list<std::string>::iterator lru;
    };
    TTF_Font* FontFor(const std::string& text, const TextStyle& style);
    static std::string KeyOf(const std::string& text, const TextStyle& style);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<std::string, Entry> cache_;
    std::list<std::string> lru_;
    std::map<std::string, std::pair<std::string, TextStyle>> deferred_;  // by cache key
    size_t limit_ = 512;
    int renders_ = 0;
    TextRenderer* previous_ = nullptr;
};

}  // namespace gp
