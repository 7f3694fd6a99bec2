#pragma once
// Runs the real game headless inside a test and offers the automation runner's verbs:
// tap(path), tapAt(x, y), press(), drag(path, x, y), wait(seconds), scene(), state(pointer),
// screenshot(file), seed(n), background(), clipboard and preferences. Each verb goes through
// the same code as a script line, so a test taps as a player would. Each driver has its own
// fresh data folder, removed when the driver goes.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace gp {
class Application;
class Automation;
class GameHooks;
class World;
}  // namespace gp

namespace gptest {

class GameDriver {
  public:
    struct Options {
        std::string contentDir;  // "" = the game's content folder
        std::string dataDir;     // "" = a fresh temporary folder
        std::string scene;       // "" = the first scene of settings.json
        int width = 1280, height = 720;
        gp::GameHooks* hooks = nullptr;  // nullptr = the platform alone (no game components)
        bool audio = true;
        bool draw = true;  // false: frames are not drawn (screenshots still are)
        bool rasteriseAhead = true;  // false: the first scene's pictures wait for its first frame
        bool shippedPictures = true;  // false: the pictures the build ships beside the game are not read
        // The whole game through `hooks`, without rendering sound.
        static Options Game(gp::GameHooks& hooks) {
            Options o;
            o.hooks = &hooks;
            o.audio = false;
            return o;
        }
    };

    GameDriver();
    explicit GameDriver(Options options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Whether the game started; error() says why not.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Any runner command; returns the line it prints. lastOk() tells whether it succeeded.
    std::string Run(const std::string& command);
    bool lastOk() const { return lastOk_; }
    const std::string& lastLine() const { return lastLine_; }

    bool tap(const std::string& path);
    bool tapAt(float x, float y);
    void press();
    bool drag(const std::string& path, float x, float y);
    void wait(float seconds);
    std::string scene();
    nlohmann::json state(const std::string& pointer = "");
    bool screenshot(const std::string& file);
    void seed(unsigned long long n);
    void background();
    std::string clipboardGet();
    void clipboardSet(const std::string& text);
    std::string prefsGet(const std::string& key);
    void prefsSet(const std::string& key, const std::string& value);

    gp::Application& app() { return *app_; }
    gp::World& world();
    const std::string& dataDir() const { return dataDir_; }

  private:
    std::unique_ptr<gp::Application> app_;
    std::unique_ptr<gp::Automation> automation_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    bool ok_ = false;
    bool lastOk_ = false;
    std::string error_, lastLine_;
};

}  // namespace gptest
