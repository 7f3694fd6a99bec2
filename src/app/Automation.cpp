/*
 * Turns one line of text into one action on the running game and one line of result. RunScript
 * reads the lines, skips blanks and comments, and hands the others to Execute, which checks the
 * words and either answers directly or calls Tap, TapAt or Drag. Those queue pointer events in
 * Input and then run frames, because a queued event has no effect on the game until a frame is
 * run. Layout and hit test come before the press, so a tap or drag by path can fail without
 * touching the game. The place where the last gesture ended is kept for a later press.
 */
#include "app/Automation.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "app/Application.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/HitTester.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Random.h"

namespace gp {

namespace {
// Held in a function so that it is built on first use and can be set before an Automation exists;
// all runners share this one provider.
std::function<nlohmann::json()>& StateProvider() {
    static std::function<nlohmann::json()> provider;
    return provider;
}

// The words of a command; the rest of the line after `n` words is kept whole as the last one.
std::vector<std::string> Split(const std::string& line, size_t maxWords) {
    // With maxWords 4, "prefs set name two words" becomes prefs, set, name and "two words": blanks
    // inside the last word survive, those at its end are cut. A line of blanks gives an empty
    // list.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        // The word about to be read is the last one allowed, so it takes all that is left instead
        // of stopping at the next blank.
        if (out.size() + 1 == maxWords) {
            std::string rest = line.substr(i);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
                rest.pop_back();
            out.push_back(rest);
            break;
        }
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// A number of a script line, refused beyond +-limit: coordinates, seconds and settings are far
// smaller, and larger values cannot be converted to the float or int they end up in.
bool ParseNumber(const std::string& s, double& out, double limit = 1e9) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" leaves end at the p and is
    // refused; "inf" and "nan" parse in full and are caught by isfinite. out may have been
    // overwritten even when the result is false.
    return end && *end == '\0' && std::isfinite(out) && std::fabs(out) <= limit;
}

// The largest whole number a double holds exactly.
constexpr double kMaxWholeNumber = 9007199254740992.0;

// Rounds to the nearest whole pixel, halves away from zero: 639.5 prints as 640.
std::string Num(float v) {
    std::ostringstream ss;
    ss << std::lround(v);
    return ss.str();
}

// Whether a is above b in the tree. The walk starts at b's parent, so an object is not its own
// ancestor, and a null b gives false.
bool IsAncestor(const SceneObject* a, const SceneObject* b) {
    for (const SceneObject* p = b ? b->parent() : nullptr; p; p = p->parent())
        if (p == a) return true;
    return false;
}

// Whether an object's path (from Path()) answers to a path as a script writes it ("/x" for
// the scene, "~/x" for the long-lived objects); an object inside it answers too.
bool SamePath(const std::string& objectPath, std::string asked) {
    if (asked.rfind("~/", 0) == 0)
        asked.erase(0, 2);
    else if (!asked.empty() && asked[0] == '/')
        asked.erase(0, 1);
    // The added slash makes the match end at a whole name: asked for Canvas/Button,
    // Canvas/Button/Label answers but Canvas/Button2 does not.
    return objectPath == asked || objectPath.rfind(asked + "/", 0) == 0;
}

// Writes each line break as a backslash and a letter, so that a text of several lines still prints
// as the one line a command may produce.
std::string OneLine(std::string s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}
}  // namespace

Automation::Automation(Application& app) : app_(app) {
    // The middle of the screen, so that press has a place to go before the first tap or drag. The
    // screen size is read here once.
    pointer_ = {Screen::Width() * 0.5f, Screen::Height() * 0.5f};
}

void Automation::SetStateProvider(std::function<nlohmann::json()> provider) {
    StateProvider() = std::move(provider);
}

// Stops early once the application has been asked to quit; a count of zero runs nothing.
void Automation::Frames(int count) {
    for (int i = 0; i < count && !app_.quitRequested(); ++i) app_.Frame();
}

// A destroyed object, or one that is not active in the hierarchy, counts as not found, so callers
// have a single null case to handle.
SceneObject* Automation::FindActive(const std::string& path) {
    SceneObject* obj = app_.world().Find(path);
    if (!obj || obj->destroyed() || !obj->activeInHierarchy()) return nullptr;
    return obj;
}

// An enabled interface rectangle is preferred over a collider; a disabled one is passed over, so
// the collider still gets its turn. why is filled in when the result is false.
bool Automation::ScreenPointOf(SceneObject* obj, Vec2& screen, std::string& why) {
    // Rectangles may have changed since the last frame, so the layout is brought up to date before
    // a centre is read; the hit tests in Tap and Drag rely on this too.
    UiLayout::Run(app_.world());
    CameraView view = Camera::MainView(app_.world());
    if (auto* rt = obj->GetComponent<RectTransform>(); rt && rt->enabled()) {
        screen = view.WorldToScreen(rt->WorldCenter());
    } else if (auto* col = obj->GetComponent<BoxCollider2D>(); col && col->enabled()) {
        screen = view.WorldToScreen(col->WorldCenter());
    } else {
        why = "has no interface rectangle and no enabled collider to tap";
        return false;
    }
    // The right and bottom edges are outside: on a screen 1280 wide, 1279.5 is accepted and 1280
    // is not.
    if (screen.x < 0 || screen.y < 0 || screen.x >= Screen::Width() || screen.y >= Screen::Height()) {
        why = "is off the screen (at " + Num(screen.x) + "," + Num(screen.y) + ")";
        return false;
    }
    return true;
}

// Fails before any input is queued if the object is missing, off the screen or covered, so a
// failed tap runs no frame and leaves pointer_ alone.
bool Automation::Tap(const std::string& path, std::string& line) {
    SceneObject* obj = FindActive(path);
    if (!obj) {
        line = "error: tap " + path + ": no active object at that path";
        return false;
    }
    Vec2 p;
    std::string why;
    if (!ScreenPointOf(obj, p, why)) {
        line = "error: tap " + path + ": " + why;
        return false;
    }
    HitResult hit = HitTester::Test(app_.world(), p);
    // The finger lands on the object, on something inside it, or (a label that does not catch
    // taps) on the element it belongs to; anything else covers it.
    bool reaches = hit && (hit.object == obj || IsAncestor(obj, hit.object) || IsAncestor(hit.object, obj));
    // Pieces of the same kind share a name: a twin at the same path in front of the first one
    // found is just as much "the object at that path".
    if (!reaches && hit && SamePath(hit.object->Path(), path)) reaches = true;
    if (!reaches) {
        line = "error: tap " + path + ": " +
               (hit ? "covered by " + hit.object->Path() : std::string("nothing there catches the tap")) +
               " at " + Num(p.x) + "," + Num(p.y);
        return false;
    }
    // Press and release each get a frame of their own, so the game meets the pointer held down in
    // one frame and let go in the next.
    Input::Get().QueuePointer(PointerAction::Down, p);
    Frames(1);
    Input::Get().QueuePointer(PointerAction::Up, p);
    Frames(1);
    pointer_ = p;
    line = "tapped " + path + " at " + Num(p.x) + "," + Num(p.y);
    return true;
}

// Unlike Tap, this makes no demand on what is at the point: the press goes ahead over empty space
// and the result is still true.
bool Automation::TapAt(Vec2 p, std::string& line) {
    // No ScreenPointOf call comes first here, so the layout has to be run before the hit test.
    UiLayout::Run(app_.world());
    HitResult hit = HitTester::Test(app_.world(), p);
    // The path is taken before the press, since the tap may hide or remove the object it lands on.
    std::string what = hit ? hit.object->Path() : "nothing";
    Input::Get().QueuePointer(PointerAction::Down, p);
    Frames(1);
    Input::Get().QueuePointer(PointerAction::Up, p);
    Frames(1);
    pointer_ = p;
    line = "tapped " + Num(p.x) + "," + Num(p.y) + ": " + what;
    return true;
}

// The start must reach the object, as for a tap, but the end point is not checked. The whole
// gesture takes twelve frames: one for the press, ten for the moves and one for the release.
bool Automation::Drag(const std::string& path, Vec2 to, std::string& line) {
    SceneObject* obj = FindActive(path);
    if (!obj) {
        line = "error: drag " + path + ": no active object at that path";
        return false;
    }
    Vec2 from;
    std::string why;
    if (!ScreenPointOf(obj, from, why)) {
        line = "error: drag " + path + ": " + why;
        return false;
    }
    HitResult hit = HitTester::Test(app_.world(), from);
    bool reaches = hit && (hit.object == obj || IsAncestor(obj, hit.object) || IsAncestor(hit.object, obj));
    if (!reaches) {
        line = "error: drag " + path + ": " +
               (hit ? "covered by " + hit.object->Path() : std::string("nothing there catches it"));
        return false;
    }
    const int steps = 10;
    Input::Get().QueuePointer(PointerAction::Down, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // The cast keeps the division fractional; with whole numbers the first nine steps would
        // all be 0. From x 100 to 200 the moves go to 110, 120 and so on up to 200, where the
        // release follows.
        Input::Get().QueuePointer(PointerAction::Move, Lerp(from, to, static_cast<float>(i) / steps));
        Frames(1);
    }
    Input::Get().QueuePointer(PointerAction::Up, to);
    Frames(1);
    pointer_ = to;
    line = "dragged " + path + " to " + Num(to.x) + "," + Num(to.y);
    return true;
}

// An empty command succeeds with an empty result. Each verb checks its word count before it acts,
// so a malformed command changes nothing in the game.
bool Automation::Execute(const std::string& command, std::string& line) {
    std::vector<std::string> w = Split(command, 3);
    if (w.empty()) {
        line.clear();
        return true;
    }
    const std::string& verb = w[0];
    auto bad = [&](const std::string& usage) {
        line = "error: " + verb + ": usage: " + usage;
        return false;
    };
    if (verb == "tap") {
        if (w.size() != 2) return bad("tap PATH");
        return Tap(w[1], line);
    }
    if (verb == "tap-at" || verb == "drag") {
        // Three words would leave "drag A/B 10 20" with "10 20" as one word, so the line is split
        // again. The limit of ten is above what either verb takes, so surplus words show up in the
        // count and are refused.
        std::vector<std::string> v = Split(command, 10);
        double x, y;
        if (verb == "tap-at") {
            if (v.size() != 3 || !ParseNumber(v[1], x) || !ParseNumber(v[2], y)) return bad("tap-at X Y");
            return TapAt({static_cast<float>(x), static_cast<float>(y)}, line);
        }
        if (v.size() != 4 || !ParseNumber(v[2], x) || !ParseNumber(v[3], y)) return bad("drag PATH X Y");
        return Drag(v[1], {static_cast<float>(x), static_cast<float>(y)}, line);
    }
    if (verb == "press") {
        if (w.size() != 1) return bad("press");
        // No layout or hit test: the press goes to the remembered point, whatever is there now.
        Input::Get().QueuePointer(PointerAction::Down, pointer_);
        Frames(1);
        Input::Get().QueuePointer(PointerAction::Up, pointer_);
        Frames(1);
        line = "pressed " + Num(pointer_.x) + "," + Num(pointer_.y);
        return true;
    }
    if (verb == "wait") {
        double s;
        if (w.size() != 2 || !ParseNumber(w[1], s) || s < 0 || s > 86400)
            return bad("wait SECONDS (0..86400)");
        // Sixty frames to a second, rounded: 0.5 runs 30 frames. The limit of 86400 gives 5184000,
        // well within an int.
        Frames(static_cast<int>(std::lround(s * 60.0)));
        line = "waited " + w[1];
        return true;
    }
    if (verb == "scene") {
        if (w.size() != 1) return bad("scene");
        line = app_.world().sceneName();
        return true;
    }
    if (verb == "state") {
        // Without a provider the record is an empty object, so a plain state prints {} and a
        // pointer into it ends in the error below.
        nlohmann::json state = StateProvider() ? StateProvider()() : nlohmann::json::object();
        if (w.size() == 1) {
            line = state.dump();
            return true;
        }
        try {
            // A key with a blank in it was split in two, so the parts are joined again. A
            // malformed pointer and one that names nothing both throw, and the catch turns either
            // into an error line.
            line = state.at(nlohmann::json::json_pointer(w.size() == 3 ? w[1] + " " + w[2] : w[1])).dump();
            return true;
        } catch (const std::exception& e) {
            line = "error: state " + w[1] + ": " + e.what();
            return false;
        }
    }
    if (verb == "clipboard") {
        if (w.size() >= 2 && w[1] == "get" && w.size() == 2) {
            line = OneLine(Clipboard::Current().GetText());
            return true;
        }
        if (w.size() >= 2 && w[1] == "set") {
            // With no third word the clipboard is given an empty text.
            Clipboard::Current().SetText(w.size() == 3 ? w[2] : "");
            line = "ok";
            return true;
        }
        return bad("clipboard get | clipboard set TEXT");
    }
    if (verb == "prefs") {
        // Four words at most, so that a value to be set keeps the blanks inside it.
        std::vector<std::string> v = Split(command, 4);
        Preferences& p = app_.prefs();
        if (v.size() == 3 && v[1] == "get") {
            const std::string& key = v[2];
            if (!p.HasKey(key))
                line = "(none)";
            else {
                // The stored type decides how it reads: a string, then an int, then a float.
                std::string s = p.GetString(key, "\x01");
                if (s != "\x01")
                    line = s;
                else {
                    int i = p.GetInt(key, INT32_MIN);
                    if (i != INT32_MIN)
                        line = std::to_string(i);
                    else {
                        std::ostringstream ss;
                        ss << p.GetFloat(key);
                        line = ss.str();
                    }
                }
            }
            return true;
        }
        if (v.size() == 4 && v[1] == "set") {
            const std::string& key = v[2];
            const std::string& value = v[3];
            char* end = nullptr;
            long iv = std::strtol(value.c_str(), &end, 10);
            // The value's look decides the type it is stored as: 7 becomes an int, 0.5 a float,
            // and "7 days" a string, since neither number parser reaches its end.
            if (!value.empty() && end && *end == '\0' && iv >= INT32_MIN && iv <= INT32_MAX) {
                p.SetInt(key, static_cast<int>(iv));
            } else {
                double fv;
                if (ParseNumber(value, fv))
                    p.SetFloat(key, static_cast<float>(fv));
                else
                    p.SetString(key, value);
            }
            p.Save();
            line = "ok";
            return true;
        }
        return bad("prefs get KEY | prefs set KEY VALUE");
    }
    if (verb == "background") {
        if (w.size() != 1) return bad("background");
        // Both changes are made back to back, with no frame run between them.
        app_.SetBackground(true);
        app_.SetBackground(false);
        line = "background";
        return true;
    }
    if (verb == "screenshot") {
        if (w.size() < 2) return bad("screenshot FILE");
        // A file name with a blank in it arrives as two words and is joined again.
        std::string file = w.size() == 3 ? w[1] + " " + w[2] : w[1];
        if (!app_.Screenshot(file)) {
            line = "error: screenshot " + file + ": could not write it";
            return false;
        }
        line = "screenshot " + file;
        return true;
    }
    if (verb == "key") {
        if (w.size() != 2) return bad("key NAME (escape, f12, space...)");
        Input::Get().QueueKey(w[1]);
        Frames(1);
        line = "key " + w[1];
        return true;
    }
    if (verb == "text") {
        if (w.size() != 2) return bad("text PATH");
        SceneObject* obj = FindActive(w[1]);
        Text* t = obj ? obj->GetComponent<Text>() : nullptr;
        if (!t) {
            line = "error: text " + w[1] + ": no active text element there";
            return false;
        }
        line = OneLine(t->text);
        return true;
    }
    if (verb == "seed") {
        double n;
        // Up to this limit each whole number has an exact double, so the seed used is the one
        // written. Negative values are refused because converting them to an unsigned integer is
        // undefined.
        if (w.size() != 2 || !ParseNumber(w[1], n, kMaxWholeNumber) || n < 0 || n != std::floor(n))
            return bad("seed N (a whole number from 0 to 9007199254740992)");
        GameRandom().Seed(static_cast<uint64_t>(n));
        line = "seed " + w[1];
        return true;
    }
    if (verb == "quit") {
        // Both flags are needed: quit_ ends the script loop, and the request tells the
        // application. RunScript compares them to recognise a quit that did not come from the
        // script.
        quit_ = true;
        app_.RequestQuit();
        line = "quit";
        return true;
    }
    line = "error: unknown command \"" + verb + "\"";
    return false;
}

int Automation::RunScript(std::istream& in, std::ostream& out) {
    std::string command;
    int number = 0;
    while (!quit_ && std::getline(in, command)) {
        // Skipped lines are counted as well, so the number in an error matches the line in the
        // script.
        ++number;
        if (!command.empty() && command.back() == '\r') command.pop_back();
        size_t first = command.find_first_not_of(" \t");
        if (first == std::string::npos || command[first] == '#') continue;
        std::string line;
        bool ok = Execute(command.substr(first), line);
        if (!ok && line.rfind("error: ", 0) == 0)
            line = "error: line " + std::to_string(number) + ": " + line.substr(7);
        // endl flushes, so a program reading the output through a pipe gets each result before the
        // next command starts.
        out << line << std::endl;
        if (!ok) return 1;
        if (app_.quitRequested() && !quit_) break;  // the window was closed
    }
    return 0;
}

}  // namespace gp
