#pragma once
// The options of the greenpatch command.
#include <string>
#include <vector>

namespace gp {

struct AppOptions {
    bool headless = false;
    std::string script;      // a file, or "-" for standard input; "" = no script
    std::string dataDir;     // "" = the platform's per-user folder
    std::string contentDir;  // "" = the default content folder
    std::string scene;       // "" = the first scene of settings.json
    std::string state;       // a prepared game record (JSON) to start from; "" = the saved game
    bool checkContent = false;
    int width = 0, height = 0;  // 0 = settings.json or 1280x720
    // Simulated unsafe margins in pixels (a notch, rounded corners): left, top, right, bottom.
    bool hasSafeArea = false;
    float safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
    bool audio = true;          // false: no sound rendering at all (platform tests only)
    // false: the first scene's large pictures wait for its first frame to be rasterised,
    // instead of being rasterised while the window opens (tests compare the two)
    bool rasteriseAhead = true;
    // false: the pictures shipped beside the executable are not read (tests compare the two)
    bool shippedPictures = true;
    // A folder to write the first scene's large pictures into, rasterised at the default start
    // size, and nothing else: what the build ships beside the executable. "" = a normal start.
    std::string shipPictures;
    bool help = false;
    bool version = false;
};

class CommandLine {
  public:
    // Reads the arguments; on a mistake `error` says what is wrong.
    static AppOptions Parse(const std::vector<std::string>& args, std::string& error);
    static AppOptions Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};

}  // namespace gp
