/*
 * Lets a test build a small scene, draw it without a window and check the colours of single
 * pixels. Each test gets a fresh surface, renderer, services and world; it adds objects to the
 * world, draws, then reads the surface's memory. The screen size is set to the surface's size, so
 * screen positions worked out from the camera are also pixel positions in the surface.
 */
#pragma once
// A software renderer drawing into an offscreen surface, with the sprite, font and text
// services over the render tests' own small content folder, and a world to draw.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/FontLibrary.h"
#include "platform/render/MediaLibraries.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace gptest {

inline std::string RenderFixtureDir() {
    return std::string(GP_TEST_DIR) + "/platform/render/fixtures";
}

class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kW = 320, kH = 180;

    void SetUp() override {
        SDL_Init(0);
        gp::media::Fonts().Init();
        gp::Screen::SetSize(kW, kH);
        gp::Screen::ResetSafeArea();
        // The layer list is static, so a list set by an earlier test would otherwise still order
        // this one's sprites.
        gp::SortingLayers::Set(gp::SortingLayers::DefaultNames());
        gp::RegisterPlatformComponents();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        sprites = std::make_unique<gp::SpriteCache>(renderer, RenderFixtureDir());
        fonts = std::make_unique<gp::FontLibrary>(RenderFixtureDir());
        texts = std::make_unique<gp::TextRenderer>(renderer, *fonts);
        scene = std::make_unique<gp::SceneRenderer>(renderer, *sprites, *texts);
        world = std::make_unique<gp::World>(RenderFixtureDir());
    }
    // Goes in reverse order of SetUp: the scene renderer is built on the sprites and texts, the
    // texts on the fonts, and the SDL renderer draws into the surface, so each goes before what it
    // uses.
    void TearDown() override {
        world.reset();
        scene.reset();
        texts.reset();
        fonts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        gp::Screen::SetSize(1280, 720);
        gp::media::Fonts().Quit();
        SDL_Quit();
    }
    // Draws the world and returns the colour at a screen pixel as 0xRRGGBB.
    uint32_t DrawAndRead(int x, int y) {
        scene->Draw(*world);
        // SDL may queue draw commands; presenting runs them, so the surface holds the finished
        // picture before it is read.
        SDL_RenderPresent(renderer);
        return Pixel(x, y);
    }
    // A 2x2-unit sprite on a sorting layer and order.
    gp::SpriteRenderer* Sprite(const char* name, const char* sprite, const char* layer, int order,
                               gp::Vec2 pos = {0, 0}) {
        gp::SceneObject* o = world->CreateObject(name);
        o->localPosition = pos;
        auto* sr = o->AddComponent<gp::SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingLayer = layer;
        sr->sortingOrder = order;
        sr->size = {2, 2};
        return sr;
    }
    uint32_t Pixel(int x, int y) const {
        // The pitch is in bytes and a pixel takes 4, hence the division. There is no range check:
        // x must be within 0..319 and y within 0..179.
        uint32_t p = static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
        return p & 0xFFFFFFu;  // ARGB8888: drop alpha
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<gp::SpriteCache> sprites;
    std::unique_ptr<gp::FontLibrary> fonts;
    std::unique_ptr<gp::TextRenderer> texts;
    std::unique_ptr<gp::SceneRenderer> scene;
    std::unique_ptr<gp::World> world;
};

}  // namespace gptest
