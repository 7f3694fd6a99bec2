/*
 * Starts the application without a window, then turns each verb into one line of command text for
 * the automation runner. Every verb goes through Run, which overwrites lastOk_ and lastLine_, so
 * both describe the latest command alone. A failed start leaves the object usable: commands then
 * answer with the start error and count as failed.
 */
#include "support/GameDriver.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/Application.h"
#include "app/Automation.h"
#include "platform/scene/World.h"

namespace gptest {

GameDriver::GameDriver() : GameDriver(Options{}) {}

GameDriver::GameDriver(Options options) {
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        // mkdtemp rewrites the X's in place, so it needs this writable string. If it fails,
        // dataDir_ stays empty and nothing is marked for removal.
        std::string tmpl = (std::filesystem::temp_directory_path() / "gp-driver-XXXXXX").string();
        if (char* made = mkdtemp(tmpl.data())) {
            dataDir_ = made;
            ownsDataDir_ = true;
        }
    }
    gp::AppOptions o;
    o.headless = true;
    o.dataDir = dataDir_;
    o.contentDir = options.contentDir;
    o.scene = options.scene;
    o.width = options.width;
    o.height = options.height;
    o.audio = options.audio;
    o.rasteriseAhead = options.rasteriseAhead;
    o.shippedPictures = options.shippedPictures;
    app_ = std::make_unique<gp::Application>(o, options.hooks);
    ok_ = app_->Init(error_);
    app_->SetFixedStep(true);
    app_->SetDrawFrames(options.draw);
    automation_ = std::make_unique<gp::Automation>(*app_);
}

GameDriver::~GameDriver() {
    // The runner was built on the application, so it goes first. The folder goes last, after
    // shutdown, and only if this driver made it. The error_code form keeps a failed removal from
    // throwing out of the destructor.
    automation_.reset();
    if (app_) app_->Shutdown();
    app_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

gp::World& GameDriver::world() {
    return app_->world();
}

std::string GameDriver::Run(const std::string& command) {
    lastLine_.clear();
    // After a failed start the && stops before the runner is called.
    lastOk_ = ok_ && automation_->Execute(command, lastLine_);
    if (!ok_) lastLine_ = "error: the game did not start: " + error_;
    return lastLine_;
}

bool GameDriver::tap(const std::string& path) {
    Run("tap " + path);
    return lastOk_;
}

bool GameDriver::tapAt(float x, float y) {
    std::ostringstream ss;
    // Streams write floats with six significant digits: 1234.567 is sent as 1234.57.
    ss << "tap-at " << x << " " << y;
    Run(ss.str());
    return lastOk_;
}

void GameDriver::press() {
    Run("press");
}

bool GameDriver::drag(const std::string& path, float x, float y) {
    std::ostringstream ss;
    ss << "drag " << path << " " << x << " " << y;
    Run(ss.str());
    return lastOk_;
}

void GameDriver::wait(float seconds) {
    std::ostringstream ss;
    ss << "wait " << seconds;
    Run(ss.str());
}

std::string GameDriver::scene() {
    return Run("scene");
}

nlohmann::json GameDriver::state(const std::string& pointer) {
    std::string line = Run(pointer.empty() ? "state" : "state " + pointer);
    if (!lastOk_) return nullptr;
    // Text that does not parse gives a discarded value instead of an exception; a failed command
    // gave null above.
    return nlohmann::json::parse(line, nullptr, false);
}

bool GameDriver::screenshot(const std::string& file) {
    Run("screenshot " + file);
    return lastOk_;
}

void GameDriver::seed(unsigned long long n) {
    Run("seed " + std::to_string(n));
}
void GameDriver::background() {
    Run("background");
}
std::string GameDriver::clipboardGet() {
    return Run("clipboard get");
}
void GameDriver::clipboardSet(const std::string& text) {
    Run("clipboard set " + text);
}
std::string GameDriver::prefsGet(const std::string& key) {
    return Run("prefs get " + key);
}
void GameDriver::prefsSet(const std::string& key, const std::string& value) {
    Run("prefs set " + key + " " + value);
}

}  // namespace gptest
