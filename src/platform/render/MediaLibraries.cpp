/*
 * Fills one table of function pointers for SDL2_image and one for SDL2_ttf, and hands them out
 * through Image and Fonts. On the desktop Preload runs Open in the background and Loaded waits for
 * its result, then serves it through an atomic pointer. Check ok before calling through a table.
 */
#include "platform/render/MediaLibraries.h"

#include "platform/system/Background.h"
#include "platform/system/SharedLibrary.h"

#ifndef __EMSCRIPTEN__
#include <atomic>
#include <future>
#include <mutex>
#endif

namespace gp::media {

namespace {
struct Apis {
    ImageApi image;
    FontApi fonts;
};

#ifdef __EMSCRIPTEN__
const Apis& Loaded() {
    static const Apis apis = [] {
        Apis a;
        a.image = {&IMG_Init, &IMG_Quit, &IMG_Load, &IMG_LoadSizedSVG_RW, &IMG_SavePNG, true, {}};
        a.fonts = {&TTF_WasInit,   &TTF_Init,           &TTF_Quit,
                   &TTF_OpenFont,  &TTF_CloseFont,      &TTF_FontHeight,
                   &TTF_FontLineSkip, &TTF_SizeUTF8,    &TTF_RenderUTF8_Blended,
                   &TTF_SetFontDirection, &TTF_SetFontScriptName, true, {}};
        return a;
    }();
    return apis;
}
#else
Apis Open() {
    Apis a;
    // Static, so that the library object outlives this call: the pointers bound from it are used
    // long afterwards.
    static SharedLibrary image("libSDL2_image-2.0.so.0");
    ImageApi& i = a.image;
    // The chain stops at the first name that fails to bind, so ok means that all five pointers are
    // set.
    i.ok = image.ok() && image.Bind(i.Init, "IMG_Init") && image.Bind(i.Quit, "IMG_Quit") &&
           image.Bind(i.Load, "IMG_Load") && image.Bind(i.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW") &&
           image.Bind(i.SavePNG, "IMG_SavePNG");
    if (!i.ok) i.error = image.error();
    static SharedLibrary fonts("libSDL2_ttf-2.0.so.0");
    FontApi& f = a.fonts;
    f.ok = fonts.ok() && fonts.Bind(f.WasInit, "TTF_WasInit") && fonts.Bind(f.Init, "TTF_Init") &&
           fonts.Bind(f.Quit, "TTF_Quit") && fonts.Bind(f.OpenFont, "TTF_OpenFont") &&
           fonts.Bind(f.CloseFont, "TTF_CloseFont") && fonts.Bind(f.FontHeight, "TTF_FontHeight") &&
           fonts.Bind(f.FontLineSkip, "TTF_FontLineSkip") && fonts.Bind(f.SizeUTF8, "TTF_SizeUTF8") &&
           fonts.Bind(f.RenderUTF8_Blended, "TTF_RenderUTF8_Blended") &&
           fonts.Bind(f.SetFontDirection, "TTF_SetFontDirection") &&
           fonts.Bind(f.SetFontScriptName, "TTF_SetFontScriptName");
    if (!f.ok) f.error = fonts.error();
    return a;
}

std::once_flag gStarted;
std::shared_future<Apis> gOpening;
std::atomic<const Apis*> gReady{nullptr};  // set once the opening is over: no wait after that

const Apis& Loaded() {
    if (const Apis* ready = gReady.load(std::memory_order_acquire)) return *ready;
    // Makes a first use work without an earlier Preload, and call_once guarantees that gOpening is
    // assigned before any thread reads it below.
    Preload();
    const Apis& apis = gOpening.get();
    // The table lives in the shared state held by gOpening, so its address stays valid after this
    // call.
    gReady.store(&apis, std::memory_order_release);
    return apis;
}
#endif
}  // namespace

void Preload() {
#ifndef __EMSCRIPTEN__
    std::call_once(gStarted, [] { gOpening = RunInBackground(&Open).share(); });
#endif
}

const ImageApi& Image() {
    return Loaded().image;
}

const FontApi& Fonts() {
    return Loaded().fonts;
}

}  // namespace gp::media
