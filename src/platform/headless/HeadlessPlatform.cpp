/*
 * Draws into a surface in memory through SDL's software renderer, so frames can be made and saved
 * as PNG without a window. Init builds the surface and renderer and publishes the size through
 * Screen; Present and Capture then use them until Shutdown. Without a renderer, Present does
 * nothing and Capture returns false.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <SDL.h>

#include "platform/render/MediaLibraries.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"

namespace gp {

HeadlessPlatform::~HeadlessPlatform() {
    Shutdown();
}

bool HeadlessPlatform::Init(const PlatformConfig& config, std::string& error) {
    width_ = config.width;
    height_ = config.height;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
        return false;
    }
    // On failure surface_ stays set; Shutdown, which the destructor also calls, frees it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("cannot make the software renderer: ") + SDL_GetError();
        return false;
    }
    Screen::SetSize(width_, height_);
    return true;
}

void HeadlessPlatform::Shutdown() {
    // The renderer draws into the surface, so it goes first. Nulling both pointers lets this run
    // again from the destructor.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void HeadlessPlatform::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool HeadlessPlatform::Capture(const std::string& pngPath) {
    if (!renderer_ || !surface_) return false;
    // SDL may batch draw calls; pending ones must reach the surface before its pixels are read.
    SDL_RenderFlush(renderer_);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                                SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // The screen is opaque: a capture must not carry the surface's alpha.
    if (ok)
        for (int y = 0; y < height_; ++y) {
            // Rows step by pitch, which can exceed width * 4. RGBA32 keeps alpha in the fourth
            // byte, so pixel 2 has it at byte 11.
            Uint8* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
            for (int x = 0; x < width_; ++x) row[x * 4 + 3] = 255;
        }
    ok = ok && media::Image().ok && media::Image().SavePNG(shot, pngPath.c_str()) == 0;
    if (!ok) Log::Warn("screen capture to " + pngPath + " failed: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    Log::Info("open URL (headless, not opened): " + url);
    return true;
}

}  // namespace gp
