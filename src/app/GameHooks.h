#pragma once
// How the game plugs into the generic application: it registers its components, sets up its
// long-lived services once the world exists, hears the background events and adds its own
// content checks. The default does nothing, which runs the platform's scenes alone.
#include <string>

namespace gp {

class Application;

class GameHooks {
  public:
    virtual ~GameHooks() = default;
    // Registers the game's component types and actions (before any content is read; also in
    // the content check) and its ContentChecker checks.
    virtual void RegisterComponents() {}
    // The start has begun (the content and data folders are set, nothing else exists yet): the
    // game may begin reading what it needs first on other threads, while the window opens.
    virtual void OnLaunch(Application& app) {}
    // The world, the preferences and the backend exist; the first scene is not loaded yet.
    virtual void OnStart(Application& app) {}
    // true when the app goes to the background (also right before the window closes),
    // false when it comes back.
    virtual void OnBackground(Application& app, bool background) {}
    // The app is about to close (after the last frame).
    virtual void OnShutdown(Application& app) {}
    // The scene to open first; `configured` comes from settings.json ("app.firstScene").
    virtual std::string FirstScene(const std::string& configured) { return configured; }
};

}  // namespace gp
