/*
 * Turns the program's arguments into an AppOptions record, or into an error message when one of
 * them cannot be used. The argc/argv form of Parse gathers the arguments and passes them to the
 * other form, which reads them from left to right and stops at the first error. Sizes and margins
 * go through strict parsers that take plain digits and separators, nothing else. The caller has to
 * look at the error text first, because the options come back partly filled when it is not empty.
 */
#include "app/CommandLine.h"

#include <cstdlib>

namespace gp {

namespace {
// "1280x720" -> 1280, 720; false when malformed or out of range.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= s.size()) return false;
    // Digits alone are allowed around the first x, so signs, blanks and a second x are all
    // refused.
    for (size_t i = 0; i < s.size(); ++i)
        if (i != x && (s[i] < '0' || s[i] > '9')) return false;
    // Five digits a side at most, so atoi stays within an int; the range test below does the rest.
    // For "1280x720" x is 4 and the height has 8 - 4 - 1 = 3 digits.
    if (x > 5 || s.size() - x - 1 > 5) return false;
    w = std::atoi(s.substr(0, x).c_str());
    h = std::atoi(s.substr(x + 1).c_str());
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

// "132,0,132,63" -> four whole pixel margins (left, top, right, bottom), each 0..4096.
bool ParseMargins(const std::string& s, AppOptions& o) {
    float v[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = s.find(',', start);
        // A comma must follow each of the first three numbers and none may follow the fourth:
        // "1,2,3" fails at the third number, "1,2,3,4,5" at the fourth.
        if ((i < 3) != (end != std::string::npos)) return false;
        std::string part = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part.size() > 4) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        v[i] = static_cast<float>(std::atoi(part.c_str()));
        start = end + 1;
    }
    // Stored once all four have passed, so a malformed text leaves the options as they were.
    o.safeLeft = v[0];
    o.safeTop = v[1];
    o.safeRight = v[2];
    o.safeBottom = v[3];
    o.hasSafeArea = true;
    return true;
}
}  // namespace

std::string CommandLine::Usage() {
    // The text is written by hand, apart from the parser: an option added to or changed in Parse
    // has to be changed here as well.
    return "usage: greenpatch [options]\n"
           "  --headless          run without a window or sound device (fixed 1/60 s frames)\n"
           "  --script FILE|-     run automation commands from FILE or standard input\n"
           "  --data-dir DIR      keep saves, preferences and the log in DIR\n"
           "  --scene NAME        open this scene first instead of the title (development)\n"
           "  --state FILE        start from the game record in FILE (JSON, as the script command\n"
           "                      `state` prints; fields left out keep a new game's values); it\n"
           "                      replaces the save of the data folder (development, tests)\n"
           "  --content-dir DIR   read the game's content from DIR\n"
           "  --size WxH          window or screen size in pixels (default 1280x720)\n"
           "  --safe-area L,T,R,B keep controls clear of these screen margins in pixels (left, top,\n"
           "                      right, bottom), as a phone's notch and rounded corners do\n"
           "  --check-content     check every table, scene and template, list the problems\n"
           "  --ship-pictures DIR rasterise the first scene's large pictures at the start size into\n"
           "                      DIR, the folder the build ships beside the game, and quit\n"
           "  --help              show this help\n"
           "  --version           show the version\n";
}

// An option given twice keeps its last value. Parsing goes on after --help and --version, so a bad
// option behind them is still reported.
AppOptions CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so that it is not read as an option in its
        // turn. With nothing left it sets the error and returns an empty text.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return "";
            }
            return args[++i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--script")
            o.script = value("--script");
        else if (a == "--data-dir")
            o.dataDir = value("--data-dir");
        else if (a == "--content-dir")
            o.contentDir = value("--content-dir");
        else if (a == "--scene")
            o.scene = value("--scene");
        else if (a == "--state") {
            o.state = value("--state");
            // The error is tested first, so that a missing value keeps the message value() gave
            // it; this one is for a value that is present but empty.
            if (error.empty() && o.state.empty()) error = "--state needs a file name";
        }
        else if (a == "--check-content")
            o.checkContent = true;
        else if (a == "--ship-pictures") {
            o.shipPictures = value("--ship-pictures");
            if (error.empty() && o.shipPictures.empty()) error = "--ship-pictures needs a folder";
        }
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--size") {
            std::string v = value("--size");
            // ParseSize may already have written numbers that are out of range into the options,
            // so they count only while error stays empty.
            if (error.empty() && !ParseSize(v, o.width, o.height))
                error = "--size wants WIDTHxHEIGHT (64..8192), got \"" + v + "\"";
        } else if (a == "--safe-area") {
            std::string v = value("--safe-area");
            if (error.empty() && !ParseMargins(v, o))
                error = "--safe-area wants LEFT,TOP,RIGHT,BOTTOM in whole pixels, got \"" + v + "\"";
        } else {
            error = "unknown option \"" + a + "\"";
        }
        if (!error.empty()) return o;
    }
    // value() takes whatever comes next, so "--script --headless" stores --headless as the file
    // name. That is caught here, after the loop, which means an error found later in the arguments
    // is reported instead. A lone - stays valid for standard input.
    if (o.script.empty() == false && o.script != "-" && o.script.rfind("--", 0) == 0)
        error = "--script needs a file name or -";
    else if (o.state.rfind("--", 0) == 0)
        error = "--state needs a file name";
    return o;
}

AppOptions CommandLine::Parse(int argc, char** argv, std::string& error) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] holds the program's own name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

}  // namespace gp
