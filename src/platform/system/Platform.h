#pragma once
// The small interface both backends offer the application: a drawing surface, events, the
// frame's time step, presenting, screen capture and opening addresses. The SDL backend has a
// window; the headless one draws into an offscreen surface and steps time in fixed 1/60 s.
#include <string>

struct SDL_Renderer;

namespace gp {

struct PlatformConfig {
    int width = 1280;
    int height = 720;
    std::string title = "Greenpatch";
    bool fullscreen = false;
};

// What happened to the application since the last poll.
struct PlatformEvents {
    bool quit = false;        // the window was closed (the app goes to the background first)
    bool background = false;  // focus lost or minimised (or closing)
    bool foreground = false;  // back from the background
    bool resized = false;
};

class Platform {
  public:
    virtual ~Platform() = default;
    // Opens the surface. False with a message when it cannot.
    virtual bool Init(const PlatformConfig& config, std::string& error) = 0;
    virtual void Shutdown() = 0;
    // Reads pending events: pointer and keys go to gp::Input, the rest is returned.
    virtual PlatformEvents Poll() = 0;
    // The real seconds this frame stands for.
    virtual float FrameSeconds() = 0;
    virtual SDL_Renderer* renderer() = 0;
    // Shows the frame drawn (and, for a window, waits to keep the frame rate).
    virtual void Present() = 0;
    virtual bool Capture(const std::string& pngPath) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool headless() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Full screen and the window's size in windowed mode; a backend without a window has none.
    virtual bool CanFullScreen() const { return false; }
    virtual bool IsFullScreen() const { return false; }
    virtual void SetFullScreen(bool) {}
    virtual bool WindowSize(int& w, int& h) const { return false; }
};

}  // namespace gp
