// How the page's build breaks a text into lines, for the browser test: the game's own fonts,
// wrapping and Thai word breaker, as the player would see them. Only in the web build.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "platform/render/TextRenderer.h"

// The lines of `text` in `family` at `pixelSize`, wrapped at `width` pixels, joined by "\n";
// "" before the game's text renderer exists. The result stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gp_web_wrap(const char* text, const char* family, int pixelSize,
                                                       int width) {
    static std::string out;
    out.clear();
    gp::TextRenderer* texts = gp::TextRenderer::Current();
    if (!texts || !text || !family) return out.c_str();
    gp::TextStyle style;
    style.family = family;
    style.pixelSize = pixelSize;
    style.wrapWidth = width;
    for (const std::string& line : texts->Wrap(text, style)) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out.c_str();
}
#endif
