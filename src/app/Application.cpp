#include "app/Application.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Automation.h"
#include "app/ContentChecker.h"
#include "platform/audio/AudioManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/MediaLibraries.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ScenePictures.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Allocator.h"
#include "platform/system/Device.h"
#include "platform/system/Lifecycle.h"
#include "platform/system/Log.h"
#include "platform/system/WebGet.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace gp {

namespace {
Application* gCurrent = nullptr;
}

Application::Application(AppOptions options, GameHooks* hooks)
    : options_(std::move(options)), hooks_(hooks ? hooks : &defaultHooks_) {}

Application::~Application() {
    Shutdown();
}

Application* Application::Current() {
    return gCurrent;
}

void Application::ReadSettings() {
    std::ifstream in(contentDir_ + "/settings.json", std::ios::binary);
    if (!in) return;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("app") || !j["app"].is_object()) return;
    const auto& a = j["app"];
    if (a.contains("firstScene") && a["firstScene"].is_string()) firstScene_ = a["firstScene"];
    if (a.contains("title") && a["title"].is_string()) title_ = a["title"];
    if (a.contains("width") && a["width"].is_number_integer()) width_ = a["width"];
    if (a.contains("height") && a["height"].is_number_integer()) height_ = a["height"];
}

bool Application::Init(std::string& error) {
    if (!options_.contentDir.empty()) Paths::SetContentDir(options_.contentDir);
    contentDir_ = Paths::ContentDir();
    if (!options_.dataDir.empty()) Paths::SetDataDir(options_.dataDir);
    Log::SetFile(Paths::Join(Paths::DataDir(), "greenpatch.log"));
    // The sound recipes are read on other threads from the very start: the sound's Init waits
    // for them.
    if (options_.audio) AudioManager::PreloadRecipes(contentDir_);
    hooks_->OnLaunch(*this);
    ReadSettings();
    if (options_.width > 0) {
        width_ = options_.width;
        height_ = options_.height;
    }
    if (options_.headless || !options_.script.empty()) fixedStep_ = true;

    if (SDL_Init(0) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    // The picture and font libraries open in the background until the first picture is drawn.
    // Only now, after SDL has started and the launch has started its threads: either waits
    // while a library is being opened.
    media::Preload();
    // The sound device opens while the window does (a window's game plays sound; a headless one
    // has no device).
    if (options_.audio && !options_.headless) AudioManager::OpenDeviceEarly();
    Input::Get().Reset();
    prefs_ = std::make_unique<Preferences>(Preferences::DefaultPath());
    if (options_.headless)
        platform_ = std::make_unique<HeadlessPlatform>();
    else
        platform_ = std::make_unique<SdlPlatform>();
    PlatformConfig config;
    config.width = width_;
    config.height = height_;
    config.title = title_;
    // A window opens as the player left it, unless a size was asked for.
    if (!options_.headless && options_.width <= 0) {
        const int w = prefs_->GetInt("windowWidth", 0), h = prefs_->GetInt("windowHeight", 0);
        if (w >= 320 && h >= 180 && w <= 16384 && h <= 16384) {
            config.width = w;
            config.height = h;
        }
        config.fullscreen = prefs_->GetInt("fullScreen", 0) == 1;
    }
    const std::string scene = options_.scene.empty() ? hooks_->FirstScene(firstScene_) : options_.scene;
#ifndef __EMSCRIPTEN__
    // The first scene's large pictures at the default start size, made by the build, are read
    // instead of rasterised (a start of another size, or with another content, does not find its
    // pictures there and rasterises them as usual).
    std::string shipped;
    if (options_.shippedPictures)
        if (char* base = SDL_GetBasePath()) {
            shipped = Paths::Join(base, kShippedPicturesFolder);
            SDL_free(base);
        }
    SpriteCache::SetShippedFolder(shipped);
    const std::string spriteDiskCache = Paths::Join(Paths::CacheDir(), "sprites");
    // The first scene's large pictures are found and rasterised on other threads while the
    // window opens, at the size it is asked for (one that opens at another size draws them as
    // usual). Not full screen, whose size is not known yet, and not in the browser, which has
    // no threads.
    if (options_.rasteriseAhead && !config.fullscreen)
        SpriteCache::RasteriseAheadOf(
            [content = contentDir_, scene, w = config.width, h = config.height] {
                return ScenePictures(content, scene, w, h);
            },
            contentDir_, spriteDiskCache);
#endif
    if (!platform_->Init(config, error)) {
        if (!options_.headless) error += " (try --headless)";
        return false;
    }
    Device::Install(platform_.get());
    if (options_.hasSafeArea)
        Screen::SetSafeMargins({options_.safeLeft, options_.safeTop, options_.safeRight, options_.safeBottom});

    SortingLayers::Load(contentDir_);
    sprites_ = std::make_unique<SpriteCache>(platform_->renderer(), contentDir_);
#ifndef __EMSCRIPTEN__
    // The large pictures of the last start are read back instead of rasterised again. Not in the
    // browser: its cache folder is browser storage, read whole into memory before every start
    // and written out at every save, which costs more than drawing the pictures again.
    sprites_->SetDiskCache(spriteDiskCache, kSpriteDiskCacheBytes);
#endif
    fonts_ = std::make_unique<FontLibrary>(contentDir_);
    texts_ = std::make_unique<TextRenderer>(platform_->renderer(), *fonts_);
    renderer_ = std::make_unique<SceneRenderer>(platform_->renderer(), *sprites_, *texts_);

    RegisterPlatformComponents();
    RegisterCoreComponents();
    hooks_->RegisterComponents();

    world_ = std::make_unique<World>(contentDir_);
    gCurrent = this;
    if (options_.audio) {
        // Headless runs hear nothing: the recipes are checked but not rendered.
        AudioManager::Get().SetRenderWithoutDevice(!platform_->headless());
        // Rendered sounds are kept between starts, so only the first start ever renders them.
        AudioManager::Get().SetCacheDir(Paths::Join(Paths::CacheDir(), "sounds"));
        AudioManager::Get().Init(!platform_->headless(), contentDir_);
    }

    // The event system updates before every other component: taps are handled inside the
    // frame, where scene loads and destruction are deferred safely.
    SceneObject* events = world_->CreateObject("EventSystem", world_->persistentRoot());
    events->AddComponent<EventSystem>();

    hooks_->OnStart(*this);
    if (!world_->LoadSceneNow(scene)) {
        error = "the first scene \"" + scene + "\" could not be loaded (" + contentDir_ + "/scenes/" + scene +
                ".json)";
        return false;
    }
    // Nothing can be shown without the picture and font libraries (by now they are open).
    if (!media::Image().ok) {
        error = "cannot open the picture library: " + media::Image().error;
        return false;
    }
    media::Image().Init(IMG_INIT_PNG);
    if (!media::Fonts().ok) {
        error = "cannot open the font library: " + media::Fonts().error;
        return false;
    }
    if (!media::Fonts().WasInit() && media::Fonts().Init() != 0) {
        error = std::string("cannot start the font library: ") + SDL_GetError();
        return false;
    }
    started_ = true;
    return true;
}

void Application::SetBackground(bool background) {
    if (inBackground_ == background) return;  // heard twice (the browser's watch, then the queue)
    inBackground_ = background;
    Log::Info(std::string("app ") + (background ? "goes to the background" : "comes back"));
    hooks_->OnBackground(*this, background);
    if (world_) BroadcastBackground(*world_, background);
    if (background) ReleaseKeptBlocks();
}

bool Application::Frame() {
    if (!started_) return false;
    // The last frame is on screen: what it passed over unseen is rasterised now, a little each
    // frame, so that nothing the first frame does not show delays it.
    renderer_->WarmUp(kWarmUpSeconds);
    PlatformEvents ev = platform_->Poll();
    if (ev.background) SetBackground(true);
    if (ev.foreground) SetBackground(false);
    if (ev.quit) quit_ = true;
    if (Device::TakeQuitRequest()) {
        SetBackground(true);  // saved as when the window closes
        quit_ = true;
    }
    if (quit_) return false;
    if (auto* sdl = dynamic_cast<SdlPlatform*>(platform_.get()))
        sdl->SetFrameRate(world_->clock().targetFrameRate);
    Input::Get().BeginFrame();
    float dt = fixedStep_ ? 1.0f / 60.0f : platform_->FrameSeconds();
    world_->Tick(dt);
    AudioManager::Get().Update(dt);
    WebGet::Poll();
    if (drawFrames_) {
        renderer_->Draw(*world_);
        platform_->Present();
    } else {
        UiLayout::Run(*world_);
    }
    return !quit_;
}

bool Application::Screenshot(const std::string& path) {
    if (!started_) return false;
    renderer_->Draw(*world_);
    bool ok = platform_->Capture(path);
    platform_->Present();
    return ok;
}

void Application::Shutdown() {
    if (!platform_ && !world_) return;
    if (started_) hooks_->OnShutdown(*this);
    if (started_ && prefs_ && platform_) {
        int w = 0, h = 0;
        if (platform_->WindowSize(w, h)) {
            prefs_->SetInt("windowWidth", w);
            prefs_->SetInt("windowHeight", h);
            prefs_->SetInt("fullScreen", platform_->IsFullScreen() ? 1 : 0);
        }
    }
    started_ = false;
    WebGet::CancelAll();
    if (prefs_) prefs_->Save();
    world_.reset();
    AudioManager::Get().Shutdown();
    renderer_.reset();
    texts_.reset();
    fonts_.reset();
    sprites_.reset();
    SpriteCache::SetShippedFolder("");
    prefs_.reset();
    Device::Install(nullptr);
    if (platform_) platform_->Shutdown();
    platform_.reset();
    Input::Get().Reset();
    if (gCurrent == this) gCurrent = nullptr;
    if (media::Fonts().ok && media::Fonts().WasInit()) media::Fonts().Quit();
    if (media::Image().ok) media::Image().Quit();
    SDL_Quit();
}

#ifdef __EMSCRIPTEN__
namespace {
void WebFrame(void* arg) {
    auto* app = static_cast<Application*>(arg);
    if (!app->Frame()) emscripten_cancel_main_loop();
}

// A hidden or closing page stops the frames, so the events that say so would only be read when
// the player comes back, or never. This watch runs as the browser reports them, and saves then.
int WebBackgroundWatch(void* arg, SDL_Event* e) {
    bool leaving = e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_TERMINATING;
    if (e->type == SDL_WINDOWEVENT)
        leaving = e->window.event == SDL_WINDOWEVENT_HIDDEN || e->window.event == SDL_WINDOWEVENT_MINIMIZED ||
                  e->window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    if (leaving) static_cast<Application*>(arg)->SetBackground(true);
    return 1;
}
}  // namespace
#endif

int Application::ShipPictures() {
    if (!options_.contentDir.empty()) Paths::SetContentDir(options_.contentDir);
    contentDir_ = Paths::ContentDir();
    ReadSettings();
    if (options_.width > 0) {
        width_ = options_.width;
        height_ = options_.height;
    }
    const std::string scene = options_.scene.empty() ? hooks_->FirstScene(firstScene_) : options_.scene;
    std::string error;
    const int written = SpriteCache::ShipPictures(contentDir_, options_.shipPictures,
                                                  ScenePictures(contentDir_, scene, width_, height_), error);
    if (written < 0) {
        std::cerr << "greenpatch: " << error << "\n";
        return 1;
    }
    std::cout << "greenpatch: " << written << " pictures of " << scene << " at " << width_ << "x" << height_
              << " in " << options_.shipPictures << "\n";
    return 0;
}

int Application::Run() {
    if (!options_.shipPictures.empty()) return ShipPictures();
    if (options_.checkContent) {
        // The checks read the content folder through Paths, so the chosen folder is set first:
        // otherwise the table checks would judge the default folder while the report names DIR.
        if (!options_.contentDir.empty()) Paths::SetContentDir(options_.contentDir);
        hooks_->RegisterComponents();
        return ContentChecker::RunAndPrint(Paths::ContentDir(), std::cout);
    }
    std::string error;
    if (!Init(error)) {
        std::cerr << "greenpatch: " << error << "\n";
        Shutdown();
        return 1;
    }
    if (!options_.script.empty()) {
        Automation automation(*this);
        int rc = 0;
        if (options_.script == "-") {
            rc = automation.RunScript(std::cin, std::cout);
        } else {
            std::ifstream in(options_.script);
            if (!in) {
                std::cout << "error: cannot read the script \"" << options_.script << "\"" << std::endl;
                rc = 1;
            } else {
                rc = automation.RunScript(in, std::cout);
            }
        }
        Shutdown();
        return rc;
    }
#ifdef __EMSCRIPTEN__
    SDL_AddEventWatch(WebBackgroundWatch, this);
    emscripten_set_main_loop_arg(WebFrame, this, 0, 1);
    return 0;
#else
    while (Frame()) {
    }
    Shutdown();
    return 0;
#endif
}

}  // namespace gp
