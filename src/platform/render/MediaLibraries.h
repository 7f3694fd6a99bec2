#pragma once
// The picture and font libraries (SDL2_image with its SVG rasteriser, SDL2_ttf with FreeType
// and HarfBuzz). On the desktop they and the twenty-odd libraries they bring are opened on a
// thread of their own while the game reads its content, instead of by the system loader before
// the game starts; the first call that needs one waits for it. On the web they are linked in
// whole and these point at them directly.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace gp::media {

struct ImageApi {
    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_Quit) Quit = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
    bool ok = false;
    std::string error;  // why the library could not be had
};

struct FontApi {
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&TTF_SetFontDirection) SetFontDirection = nullptr;
    decltype(&TTF_SetFontScriptName) SetFontScriptName = nullptr;
    bool ok = false;
    std::string error;
};

// Starts opening both libraries in the background (once; later calls do nothing).
void Preload();
// The libraries' functions, waiting for them if they are still being opened.
const ImageApi& Image();
const FontApi& Fonts();

}  // namespace gp::media
