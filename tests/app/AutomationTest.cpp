// The automation runner and the in-process driver: the first scene's button leads to the
// second scene, runs repeat exactly, and mistakes stop a script with an error line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "app/Automation.h"
#include "platform/storage/TestFolder.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/World.h"
#include "support/GameDriver.h"

namespace {

using gptest::GameDriver;

GameDriver::Options PlatformOnly() {
    GameDriver::Options o;
    o.audio = false;  // the proof scenes make no sound; rendering the recipes only costs time
    o.scene = "Proof";
    return o;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs a whole script through a fresh driver; returns the printed lines and the exit code.
std::pair<std::string, int> RunScript(const std::string& script) {
    GameDriver d(PlatformOnly());
    EXPECT_TRUE(d.ok()) << d.error();
    gp::Automation runner(d.app());
    std::istringstream in(script);
    std::ostringstream out;
    int rc = runner.RunScript(in, out);
    return {out.str(), rc};
}

TEST(Automation, TappingTheStartButtonOpensTheSecondScene) {
    GameDriver d(PlatformOnly());
    ASSERT_TRUE(d.ok()) << d.error();
    EXPECT_EQ(d.scene(), "Proof");
    EXPECT_TRUE(d.tap("Canvas/StartButton")) << d.lastLine();
    EXPECT_EQ(d.scene(), "Proof2");
    // And back again through the other button.
    EXPECT_TRUE(d.tap("Canvas/BackButton")) << d.lastLine();
    EXPECT_EQ(d.scene(), "Proof");
}

TEST(Automation, TheSameScriptTwiceGivesTheSameLinesAndScreenshotBytes) {
    gptest::TestFolder folder;  // its own folder: other runs of the tests may run beside this one
    const std::filesystem::path dir = folder.Path();
    auto script = [&](int run) {
        return "seed 7\nscene\nwait 0.5\ntap Canvas/StartButton\nscene\nwait 0.25\nscreenshot " +
               (dir / ("shot" + std::to_string(run) + ".png")).string() + "\nquit\n";
    };
    auto [out1, rc1] = RunScript(script(1));
    auto [out2, rc2] = RunScript(script(2));
    EXPECT_EQ(rc1, 0) << out1;
    EXPECT_EQ(rc2, 0) << out2;
    std::string a = ReadFile((dir / "shot1.png").string()), b = ReadFile((dir / "shot2.png").string());
    ASSERT_GT(a.size(), 1000u);
    EXPECT_EQ(a, b);
    // Apart from the screenshot's own file name, the output is the same.
    auto normalise = [](std::string s) {
        for (auto pos = s.find("shot2.png"); pos != std::string::npos; pos = s.find("shot2.png"))
            s.replace(pos, 9, "shot1.png");
        return s;
    };
    EXPECT_EQ(normalise(out1), normalise(out2));
    EXPECT_NE(out1.find("\nProof2\n"), std::string::npos) << out1;
}

TEST(Automation, MistakesPrintAnErrorLineAndStopTheScript) {
    struct Case {
        const char* script;
        const char* expectedStart;  // the error line
    };
    const Case cases[] = {
        {"scene\nfly away\nscene\n", "error: line 2: unknown command \"fly\""},
        {"tap Canvas/NoSuchButton\n", "error: line 1: tap Canvas/NoSuchButton: no active object"},
        {"wait soon\n", "error: line 1: wait: usage"},
        {"tap-at 10\n", "error: line 1: tap-at: usage"},
        {"state /no/such/field\n", "error: line 1: state /no/such/field"},
        {"prefs get\n", "error: line 1: prefs: usage"},
        // Numbers beyond what the command can use are refused, not converted out of range.
        {"seed 1e300\n", "error: line 1: seed: usage"},
        {"seed 1e19\n", "error: line 1: seed: usage"},
        {"tap-at 1e300 5\n", "error: line 1: tap-at: usage"},
    };
    for (const Case& c : cases) {
        auto [out, rc] = RunScript(c.script);
        EXPECT_EQ(rc, 1) << c.script;
        std::string last = out.substr(
            out.rfind('\n', out.size() - 2) == std::string::npos ? 0 : out.rfind('\n', out.size() - 2) + 1);
        EXPECT_EQ(last.rfind(c.expectedStart, 0), 0u) << "script: " << c.script << "\noutput: " << out;
        // Nothing runs after the error.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'),
                  std::count(c.script, c.script + strlen(c.script), '\n') == 3 ? 2 : 1)
            << out;
    }
}

TEST(Automation, AHiddenOrCoveredButtonCannotBeTapped) {
    GameDriver d(PlatformOnly());
    ASSERT_TRUE(d.ok()) << d.error();
    gp::World& w = d.world();
    gp::SceneObject* button = w.Find("Canvas/StartButton");
    ASSERT_NE(button, nullptr);

    // Covered: a full-screen image laid over the canvas takes the tap.
    gp::SceneObject* cover = w.CreateObject("Cover", w.Find("Canvas"));
    auto* rt = cover->AddComponent<gp::RectTransform>();
    rt->StretchToParent();
    cover->AddComponent<gp::Image>()->color = {0, 0, 0, 0.5f};
    EXPECT_FALSE(d.tap("Canvas/StartButton"));
    EXPECT_NE(d.lastLine().find("covered by Canvas/Cover"), std::string::npos) << d.lastLine();
    EXPECT_EQ(d.scene(), "Proof");

    // A group that lets taps through makes the cover as good as absent.
    auto* group = cover->AddComponent<gp::CanvasGroup>();
    group->blocksRaycasts = false;
    d.wait(0.1f);
    // Hidden: an inactive button is not there to tap.
    button->SetActive(false);
    EXPECT_FALSE(d.tap("Canvas/StartButton"));
    EXPECT_NE(d.lastLine().find("no active object"), std::string::npos) << d.lastLine();
    button->SetActive(true);
    EXPECT_TRUE(d.tap("Canvas/StartButton")) << d.lastLine();
    EXPECT_EQ(d.scene(), "Proof2");
}

TEST(Automation, ATwinWithTheSamePathInFrontTakesTheTapForIt) {
    GameDriver d(PlatformOnly());
    ASSERT_TRUE(d.ok()) << d.error();
    gp::World& w = d.world();
    gp::SceneObject* canvas = w.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Two pieces of one kind share a name; the later one is drawn over the first.
    auto piece = [&](gp::Vec2 at) {
        gp::SceneObject* o = w.CreateObject("Piece", canvas);
        auto* rt = o->AddComponent<gp::RectTransform>();
        rt->sizeDelta = {300, 300};
        rt->anchoredPosition = at;
        o->AddComponent<gp::Image>();
        return o;
    };
    piece({0, 0});
    piece({50, 0});
    d.wait(0.1f);
    EXPECT_TRUE(d.tap("Canvas/Piece")) << d.lastLine();
    // Anything else in front still covers it.
    gp::SceneObject* cover = w.CreateObject("Cover", canvas);
    cover->AddComponent<gp::RectTransform>()->StretchToParent();
    cover->AddComponent<gp::Image>();
    EXPECT_FALSE(d.tap("Canvas/Piece"));
    EXPECT_NE(d.lastLine().find("covered by Canvas/Cover"), std::string::npos) << d.lastLine();
}

TEST(Automation, PreferencesAndClipboardRoundTrip) {
    GameDriver d(PlatformOnly());
    ASSERT_TRUE(d.ok()) << d.error();
    EXPECT_EQ(d.prefsGet("Lang"), "(none)");
    d.prefsSet("Lang", "TH");
    d.prefsSet("BGM", "1");
    d.prefsSet("MasterVolume", "0.5");
    EXPECT_EQ(d.prefsGet("Lang"), "TH");
    EXPECT_EQ(d.prefsGet("BGM"), "1");
    EXPECT_EQ(d.prefsGet("MasterVolume"), "0.5");
    d.clipboardSet("backup text with spaces");
    EXPECT_EQ(d.clipboardGet(), "backup text with spaces");
    // The preferences reached the file in the driver's data folder.
    EXPECT_NE(ReadFile(d.dataDir() + "/prefs.json").find("MasterVolume"), std::string::npos);
}

TEST(Automation, StateIsAnEmptyObjectUntilTheGameProvidesOne) {
    gp::Automation::SetStateProvider(nullptr);
    GameDriver d(PlatformOnly());
    ASSERT_TRUE(d.ok()) << d.error();
    EXPECT_EQ(d.Run("state"), "{}");
    gp::Automation::SetStateProvider([] { return nlohmann::json{{"time", {{"day", 3}}}}; });
    EXPECT_EQ(d.Run("state /time/day"), "3");
    gp::Automation::SetStateProvider(nullptr);
}

#ifdef GP_GREENPATCH_EXE
// The command itself: an unknown command ends the process with a non-zero code.
TEST(Automation, TheCommandExitsNonZeroOnAnUnknownCommand) {
    gptest::TestFolder folder;
    const std::filesystem::path dir = folder.Path();
    std::string script = (dir / "bad.txt").string();
    std::ofstream(script) << "scene\nbogus\n";
    std::string cmd = std::string(GP_GREENPATCH_EXE) + " --headless --scene Proof --data-dir " + (dir / "data").string() +
                      " --script " + script + " > " + (dir / "out.txt").string() + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    EXPECT_NE(status, 0);
    std::string out = ReadFile((dir / "out.txt").string());
    EXPECT_NE(out.find("error: line 2: unknown command \"bogus\""), std::string::npos) << out;
}
#endif

}  // namespace
