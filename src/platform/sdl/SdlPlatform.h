#pragma once
// The windowed backend: a resizable SDL window (1280x720 by default) with an accelerated
// renderer, or the software one when no accelerated renderer can be made. F11 toggles
// fullscreen. Losing focus or being minimised sends the app to the background; closing the
// window does too, and then quits. The mouse's left button and the first finger are the one
// pointer.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/Platform.h"

struct SDL_Window;

namespace gp {

class SdlPlatform : public Platform {
  public:
    ~SdlPlatform() override;
    bool Init(const PlatformConfig& config, std::string& error) override;
    void Shutdown() override;
    PlatformEvents Poll() override;
    float FrameSeconds() override;
    SDL_Renderer* renderer() override { return renderer_; }
    void Present() override;
    // Writes the frame being drawn when it is presented (the file appears after Present).
    bool Capture(const std::string& pngPath) override;
    bool OpenUrl(const std::string& url) override;
    bool headless() const override { return false; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool CanFullScreen() const override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool on) override;
    bool WindowSize(int& w, int& h) const override;
    // The frames per second Present waits for when the display does not pace it.
    void SetFrameRate(int fps) { fps_ = fps; }

  private:
    void UpdateSize();
    bool CaptureNow(const std::string& pngPath);
    float PointerScale() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    int windowedW_ = 0, windowedH_ = 0;  // the window's size before it went full screen
    bool vsync_ = false;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    int64_t fingerId_ = -1;
    int fps_ = 60;
    uint64_t lastFrame_ = 0;
    uint64_t frameStart_ = 0;
    std::vector<std::string> pendingCaptures_;
};

}  // namespace gp
