/*
 * Opens an SDL window and renderer, turns SDL events into the game's input queue and lifecycle
 * flags, and presents and paces frames. Init must succeed before Poll or Present, which use the
 * window and renderer unchecked. UpdateSize keeps the pixel size that pointer scaling, touch
 * positions and captures share, so it runs after whatever may change the output. Poll feeds key
 * and pointer events straight to Input and returns only quit, resize, background and foreground.
 * Capture requests wait in a list until Present writes them.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/input/Input.h"
#include "platform/render/MediaLibraries.h"
#include "platform/render/Screen.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"

namespace gp {

SdlPlatform::~SdlPlatform() {
    Shutdown();
}

// On failure this fills error and returns false, leaving whatever was already created in place;
// Shutdown, also run by the destructor, releases it.
bool SdlPlatform::Init(const PlatformConfig& config, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    // Touches arrive as finger events; the mouse events SDL would make from them are ignored.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    // Remembered even when starting in full screen, so WindowSize has a windowed size to report
    // before any switch has been made.
    windowedW_ = config.width;
    windowedH_ = config.height;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    vsync_ = renderer_ != nullptr;
    if (!renderer_) {
        Log::Warn(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        // The software renderer is requested without vsync, so vsync_ stays false and only the
        // delay in Present limits the frame rate.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    UpdateSize();
    Clipboard::Install(std::make_unique<SdlClipboard>());
    // Both timers start here, so set-up time does not count towards the first frame.
    lastFrame_ = SDL_GetPerformanceCounter();
    frameStart_ = lastFrame_;
    return true;
}

bool SdlPlatform::CanFullScreen() const {
#ifdef __EMSCRIPTEN__
    return false;  // the page decides
#else
    return window_ != nullptr;
#endif
}

bool SdlPlatform::IsFullScreen() const {
    // The desktop full-screen constant combines two bits, so a nonzero result also covers ordinary
    // full screen.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlPlatform::SetFullScreen(bool on) {
    if (!window_ || on == IsFullScreen()) return;
    // Must be read before the switch: afterwards SDL would report the full-screen size, and
    // WindowSize could no longer return the windowed one.
    if (on) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateSize();
}

// Gives the size in window units, not pixels, and in full screen the one remembered from windowed
// mode. Without a window it returns false and leaves w and h untouched.
bool SdlPlatform::WindowSize(int& w, int& h) const {
    if (!window_) return false;
    if (IsFullScreen() && windowedW_ > 0) {
        w = windowedW_;
        h = windowedH_;
    } else {
        SDL_GetWindowSize(window_, &w, &h);
    }
    return w > 0 && h > 0;
}

// The renderer goes before the window it draws to. Pointers are cleared, so calling this again, as
// the destructor does, has no effect.
void SdlPlatform::Shutdown() {
    if (window_) Clipboard::Install(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlPlatform::UpdateSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A failed query or an empty output leaves 0, which is raised to 1 so that the size stays
    // positive.
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    Screen::SetSize(width_, height_);
}

float SdlPlatform::PointerScale() const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse positions come in window units, while the game works in output pixels. With a
    // 1280-wide window and a 2560-pixel output the factor is 2, so x = 100 becomes 200. The width
    // ratio serves both axes.
    return ww > 0 ? static_cast<float>(width_) / static_cast<float>(ww) : 1.0f;
}

PlatformEvents SdlPlatform::Poll() {
    PlatformEvents out;
    Input& input = Input::Get();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.background = !inBackground_;
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Minimizing can send several of these events in a row; inBackground_ lets
                        // only the first one raise the flag. Foreground works the same way in
                        // reverse.
                        if (!inBackground_) out.background = true;
                        inBackground_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (inBackground_) out.foreground = true;
                        inBackground_ = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        UpdateSize();
                        out.resized = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN: {
                // A held key is queued once, on the initial press.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) {
                    SetFullScreen(!IsFullScreen());
                    out.resized = true;
                }
                std::string name = SDL_GetKeyName(e.key.keysym.sym);
                // Input receives lower-case SDL names, for example "left shift" for "Left Shift".
                // Keys without a name are dropped below.
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                if (!name.empty()) input.QueueKey(name);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                input.QueuePointer(
                    PointerAction::Down,
                    Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)} * PointerScale());
                break;
            case SDL_MOUSEMOTION:
                // Movement counts only during a drag that began with a left press, so hovering
                // queues nothing.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                input.QueuePointer(
                    PointerAction::Move,
                    Vec2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)} * PointerScale());
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                    break;
                mouseDown_ = false;
                input.QueuePointer(
                    PointerAction::Up,
                    Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)} * PointerScale());
                break;
            case SDL_FINGERDOWN:
                if (fingerId_ != -1) break;  // one finger is the pointer; others are ignored
                // The first finger down owns the pointer until it lifts; -1 means no owner. A
                // second finger already resting on the screen does not take over, since only a new
                // touch can claim the slot.
                fingerId_ = static_cast<int64_t>(e.tfinger.fingerId);
                // SDL gives touch positions as fractions of the window, so they are multiplied by
                // the pixel size instead of using PointerScale: 0.5 on a 1920-pixel width gives
                // 960.
                input.QueuePointer(PointerAction::Down, {e.tfinger.x * width_, e.tfinger.y * height_});
                break;
            case SDL_FINGERMOTION:
                if (static_cast<int64_t>(e.tfinger.fingerId) != fingerId_) break;
                input.QueuePointer(PointerAction::Move, {e.tfinger.x * width_, e.tfinger.y * height_});
                break;
            case SDL_FINGERUP:
                if (static_cast<int64_t>(e.tfinger.fingerId) != fingerId_) break;
                fingerId_ = -1;
                input.QueuePointer(PointerAction::Up, {e.tfinger.x * width_, e.tfinger.y * height_});
                break;
            default:
                break;
        }
    }
    return out;
}

float SdlPlatform::FrameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Moved on by the full elapsed time, even when the result is capped. A 2 second stall yields
    // 0.1 and the other 1.9 seconds are dropped, not carried into later frames.
    lastFrame_ = now;
    // A stall (a dragged window, a breakpoint) must not throw the game a huge step.
    return static_cast<float>(std::clamp(dt, 0.0, 0.1));
}

void SdlPlatform::Present() {
    // Captures asked for during the frame read the finished frame, before it is shown (after
    // presenting, the back buffer's content is undefined).
    for (const auto& path : pendingCaptures_) CaptureNow(path);
    pendingCaptures_.clear();
    SDL_RenderPresent(renderer_);
    if (fps_ <= 0) return;
    // Keep to the frame rate when the display does not pace us (no vsync, or a fast display).
    double target = 1.0 / fps_;
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
    // The cast drops fractions of a millisecond: at 60 fps with 10 ms spent, 6.67 ms remain and
    // the delay asks for 6.
    if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    // Taken after the delay, so an overlong frame does not shorten the next one's budget.
    frameStart_ = SDL_GetPerformanceCounter();
}

// True means only that the request is queued. The file is written by the next Present, and a
// failed save shows up in the log, not here.
bool SdlPlatform::Capture(const std::string& pngPath) {
    pendingCaptures_.push_back(pngPath);
    return true;
}

bool SdlPlatform::CaptureNow(const std::string& pngPath) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // The surface and the read use the same pixel format and the surface's own pitch, so rows land
    // correctly. Saving is tried only if the read worked and the image library is available.
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        media::Image().ok && media::Image().SavePNG(shot, pngPath.c_str()) == 0;
    if (!ok) Log::Warn("screen capture to " + pngPath + " failed: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace gp
