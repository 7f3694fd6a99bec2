#pragma once
// The automation runner: drives the real game through the same input paths a player uses,
// one command a line, each printing one line:
//   tap PATH          tap the object at its place on screen (interface element: its
//                     rectangle's centre; world object: its collider's centre); fails when
//                     the object is hidden or something else covers that point
//   tap-at X Y        tap the screen point (pixels from the top left)
//   press             a press and release where the pointer last was (a press anywhere)
//   drag PATH X Y     press on the object, move to the screen point, release
//   wait SECONDS      run the game for that long in fixed 1/60 s frames
//   scene             the current scene's name
//   state [POINTER]   the game state as JSON (or the part a JSON pointer names)
//   clipboard get | clipboard set TEXT
//   prefs get KEY | prefs set KEY VALUE
//   background        the app goes to the background and comes back
//   screenshot FILE   write the screen to a PNG file
//   seed N            seed the game's random source
//   quit              stop here
// Blank lines and lines starting with '#' are skipped. An unknown command, a malformed one or
// a path that matches no active object prints "error: ..." and stops the script with exit
// code 1.
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/Math.h"

namespace gp {

class Application;
class SceneObject;

class Automation {
  public:
    explicit Automation(Application& app);

    // The game installs the provider of its state record (none: "state" prints {}).
    static void SetStateProvider(std::function<nlohmann::json()> provider);

    // Runs one command; `line` gets the result (or "error: ..."). False on an error.
    bool Execute(const std::string& command, std::string& line);
    // Runs a whole script, printing one line per command. The exit code: 0, or 1 after an error.
    int RunScript(std::istream& in, std::ostream& out);
    bool quitRequested() const { return quit_; }

    // Where a tap on the object lands on screen; false (with why) when it cannot be tapped.
    bool ScreenPointOf(SceneObject* obj, Vec2& screen, std::string& why);
    // The active object at a path ("Canvas/Button", "/Canvas/Button", "~/Manager").
    SceneObject* FindActive(const std::string& path);

  private:
    bool Tap(const std::string& path, std::string& line);
    bool TapAt(Vec2 screen, std::string& line);
    bool Drag(const std::string& path, Vec2 to, std::string& line);
    void Frames(int count);

    Application& app_;
    Vec2 pointer_;
    bool quit_ = false;
};

}  // namespace gp
