#pragma once
// The game's application: starts the libraries, opens the backend (a window, or headless),
// builds the world with its drawing and sound services, opens the first scene and runs
// frames. Init / Frame / Shutdown are separate so that the browser build can drive frames from
// its own loop; Run does all of it for the desktop (and runs a script when one is given).
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameHooks.h"

namespace gp {

class FontLibrary;
class Platform;
class Preferences;
class SceneRenderer;
class SpriteCache;
class TextRenderer;
class World;

class Application {
  public:
    // `hooks` may be nullptr (the platform's scenes alone); it must outlive the application.
    Application(AppOptions options, GameHooks* hooks);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application (nullptr outside Init..Shutdown).
    static Application* Current();

    // Everything up to the first scene. False with a message when something essential fails.
    bool Init(std::string& error);
    // One frame: events, input, the world's frame, sound, web replies, drawing. False once
    // the app should quit.
    bool Frame();
    void Shutdown();
    // The whole life: Init, then the script or the frame loop, then Shutdown. The exit code.
    int Run();

    // Runs frames as fixed 1/60 s steps whatever the backend (scripts and tests).
    void SetFixedStep(bool fixed) { fixedStep_ = fixed; }
    // Whether frames are drawn (the default). A test that only taps and reads the record may
    // leave drawing out: the layout still runs every frame, so taps land where they would, and
    // Screenshot still draws.
    void SetDrawFrames(bool draw) { drawFrames_ = draw; }
    // Draws the current state and writes it to a PNG file.
    bool Screenshot(const std::string& path);
    // The going-to-the-background event (true) or coming back (false).
    void SetBackground(bool background);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    World& world() { return *world_; }
    Preferences& prefs() { return *prefs_; }
    Platform& platform() { return *platform_; }
    const AppOptions& options() const { return options_; }
    const std::string& contentDir() const { return contentDir_; }
    GameHooks& hooks() { return *hooks_; }

    // How much of the cache folder the rasterised pictures kept between starts may take.
    static constexpr size_t kSpriteDiskCacheBytes = 48u << 20;
    // How long each frame may spend, after the last one is shown, on the pictures and texts it
    // passed over unseen (a quarter of a frame at 60 a second).
    static constexpr double kWarmUpSeconds = 0.004;
    // The folder beside the executable with the pictures the build ships (see SpriteCache.h).
    static constexpr const char* kShippedPicturesFolder = "pictures";

  private:
    void ReadSettings();
    // --ship-pictures: the first scene's large pictures into the folder; the exit code.
    int ShipPictures();

    AppOptions options_;
    GameHooks defaultHooks_;
    GameHooks* hooks_;
    std::string contentDir_;
    std::string firstScene_ = "Proof";
    std::string title_ = "Greenpatch";
    int width_ = 1280, height_ = 720;
    bool fixedStep_ = false;
    bool drawFrames_ = true;
    bool quit_ = false;
    bool started_ = false;
    bool inBackground_ = false;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<World> world_;
};

}  // namespace gp
