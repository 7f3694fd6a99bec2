#pragma once
// The backend without a window: SDL's software renderer draws into an offscreen surface of
// the configured size, so the pixels are the same on every run; there is no audio device and
// every frame stands for exactly 1/60 s.
#include "platform/system/Platform.h"

struct SDL_Surface;

namespace gp {

class HeadlessPlatform : public Platform {
  public:
    ~HeadlessPlatform() override;
    bool Init(const PlatformConfig& config, std::string& error) override;
    void Shutdown() override;
    PlatformEvents Poll() override { return {}; }
    float FrameSeconds() override { return 1.0f / 60.0f; }
    SDL_Renderer* renderer() override { return renderer_; }
    void Present() override;
    bool Capture(const std::string& pngPath) override;
    bool OpenUrl(const std::string& url) override;
    bool headless() const override { return true; }
    int width() const override { return width_; }
    int height() const override { return height_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace gp
