#pragma once
// Draws a world with an SDL renderer: clears to the main camera's background colour, runs the
// interface layout, then draws the draw list (world sprites and particles tinted by the global
// light, then the canvases' images and texts).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gp {

class FontLibrary;
class SpriteCache;
class TextRenderer;
class World;

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& texts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(World& world);
    // After a frame is shown: rasterises what the last Draw passed over unseen (faded out, or
    // about to fade in) for up to `seconds`, so it is ready when it shows; how many still wait.
    size_t WarmUp(double seconds);
    // How many sprites, particles and interface elements the last Draw drew.
    int drawnCount() const { return drawn_; }

  private:
    struct Impl;
    Impl* impl_;
    int drawn_ = 0;
    // The scene last drawn and the frame it was first drawn in: a few frames into a new scene,
    // the large textures it does not draw are let go.
    static constexpr uint64_t kSceneSettleFrames = 3;
    std::string scene_;
    uint64_t sceneFrame_ = 0;
    bool sceneSettled_ = true;
};

}  // namespace gp
