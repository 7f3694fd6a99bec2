// Fitting the game to the screen: the ratio table and what each row applies, the fallback for
// a shape not in the table, a refit when the window changes size or a place brings its own
// camera, and the safe-area offsets (a simulated notch).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/CameraSizeScaler.h"
#include "game/ui/UISafeArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/CanvasScaler.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"
#include "support/RegisterAll.h"

namespace {

using game::CameraSizeScaler;

// Gives the index of a row by its name, or -1 when the table has no such row. The tests use the
// result as an index, so they must pass listed names.
int RowNamed(const std::string& name) {
    const auto& t = CameraSizeScaler::Table();
    for (size_t i = 0; i < t.size(); ++i)
        if (name == t[i].name) return static_cast<int>(i);
    return -1;
}

// A screen size and the row it should land on, shared by the table test and the test that applies
// the rows.
struct RatioCase {
    int width, height;
    const char* row;  // "" = no row
};

// A row name does not stand for one exact ratio: 2340x1080 is 2.1667, 2280x1080 is 2.1111 and
// 2400x1080 is 2.2222, yet all three give ratio422_195. Portrait sizes find the row of their
// landscape form, so 1080x1920 (0.5625) is still 16:9.
TEST(RatioTable, ScreenShapesFindTheirRow) {
    const RatioCase cases[] = {
        {1920, 1080, "ratio16_9"},    {1280, 720, "ratio16_9"},    {2340, 1080, "ratio422_195"},
        {2160, 1080, "ratio2_1"},     {1024, 768, "ratio4_3"},     {2048, 1536, "ratio4_3"},
        {1620, 1080, "ratio3_2"},     {1600, 1000, "ratio8_5"},    {1280, 800, "ratio8_5"},
        {2280, 1080, "ratio422_195"},  // exactly 19:9 uses the 422:195 pair
        {2400, 1080, "ratio422_195"},  // exactly 20:9 too
        {2436, 1125, "ratio812_375"}, {2732, 2048, "ratio683_512"}, {1800, 1080, "ratio5_3"},
        {1080, 1920, "ratio16_9"},    {768, 1024, "ratio4_3"},     {1900, 1000, ""},
        {1000, 1000, ""},
    };
    for (const auto& c : cases) {
        float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        int row = CameraSizeScaler::MatchRow(aspect);
        // A negative row means no match and must not reach the table as an index.
        std::string got = row < 0 ? "" : CameraSizeScaler::Table()[static_cast<size_t>(row)].name;
        EXPECT_EQ(got, c.row) << c.width << "x" << c.height;
    }
}

// The first pair differs by about 0.0000002 and counts as equal, which absorbs float rounding in
// width / height. The second differs by about 0.00008 and does not, so neighbouring ratios stay
// apart.
TEST(RatioTable, TheComparisonIsRelativeToTheLargerValue) {
    EXPECT_TRUE(CameraSizeScaler::Approximately(1.7777778f, 1.777778f));
    EXPECT_FALSE(CameraSizeScaler::Approximately(1.7777f, 1.777778f));
    EXPECT_TRUE(CameraSizeScaler::Approximately(0.5f, 0.5f));
    EXPECT_FALSE(CameraSizeScaler::Approximately(0.5f, 0.5001f));
}

// Gives each test its own world and a known screen. Screen and Log are static state shared by the
// whole test program, so whatever SetUp changes there TearDown has to put back.
class ScreenFit : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        gptest::RegisterAll();
        world = std::make_unique<gp::World>(GP_SOURCE_CONTENT_DIR);
        world->tweens().MakeCurrent();
        gp::Screen::SetSize(1920, 1080);
        gp::Screen::ResetSafeArea();
    }
    void TearDown() override {
        // The world goes first, so no component is left to see the screen change under it.
        world.reset();
        gp::Screen::ResetSafeArea();
        gp::Screen::SetSize(1280, 720);
        gp::Log::SetQuiet(false);
    }

    // A scene camera, two canvases and the scaler on a long-lived object, each row with its own
    // values: scale 1 + row/100 and camera size 4 + row/10.
    void Build(bool fitUnlisted = false) {
        camObj = world->CreateObject("Main Camera");
        cam = camObj->AddComponent<gp::Camera>();
        // The authored size. A test that still reads 6 after a check knows that the camera was not
        // fitted.
        cam->orthographicSize = 6;
        gp::SceneObject* keep = world->CreateObject("Manager", world->persistentRoot());
        canvas1 = MakeCanvas("MainCanvas", keep);
        canvas2 = MakeCanvas("ViewCanvas", keep);
        gp::SceneObject* obj = world->CreateObject("Scaler", keep);
        scaler = obj->AddComponent<CameraSizeScaler>();
        for (size_t i = 0; i < scaler->scale.size(); ++i) {
            // Each row differs from the next, so applying the wrong one is noticed: row 3 has
            // scale 1.03 and camera size 4.3, row 4 has 1.04 and 4.4.
            scaler->scale[i] = 1.0f + static_cast<float>(i) / 100.0f;
            scaler->camSize[i] = 4.0f + static_cast<float>(i) / 10.0f;
        }
        scaler->fitUnlisted = fitUnlisted;
        // The canvases are linked after AddComponent, so anything the scaler does while being
        // added finds none. Tests therefore trigger the fit themselves, by a call or a frame.
        scaler->canvasScaler = canvas1->HandleAs<gp::CanvasScaler>();
        scaler->canvasScaler2 = canvas2->HandleAs<gp::CanvasScaler>();
    }
    gp::CanvasScaler* MakeCanvas(const char* name, gp::SceneObject* parent) {
        gp::SceneObject* o = world->CreateObject(name, parent);
        o->AddComponent<gp::RectTransform>();
        o->AddComponent<gp::Canvas>()->renderMode = gp::CanvasRenderMode::ScreenSpaceCamera;
        return o->AddComponent<gp::CanvasScaler>();
    }
    // One frame at 60 per second. Tests use it when the scaler or the safe area must notice a
    // change on its own, and call the check directly otherwise.
    void Frame() { world->Tick(1.0f / 60.0f); }
    float RowScale(const char* row) { return scaler->ScaleOf(RowNamed(row)); }
    float RowCam(const char* row) { return scaler->CamSizeOf(RowNamed(row)); }
    // Checks the three things a row sets: the camera's size, the first canvas's reference
    // resolution and the same resolution on the second. A row with scale 1.03 gives 1977.6 x
    // 1112.4. curScale is left out because an unlisted shape applies the 16:9 values without
    // changing it.
    void ExpectApplied(const char* row, const char* what) {
        EXPECT_FLOAT_EQ(cam->orthographicSize, RowCam(row)) << what;
        EXPECT_FLOAT_EQ(canvas1->referenceResolution.x, 1920 * RowScale(row)) << what;
        EXPECT_FLOAT_EQ(canvas1->referenceResolution.y, 1080 * RowScale(row)) << what;
        EXPECT_FLOAT_EQ(canvas2->referenceResolution.x, canvas1->referenceResolution.x) << what;
        EXPECT_FLOAT_EQ(canvas2->referenceResolution.y, canvas1->referenceResolution.y) << what;
    }

    // Owns every object below. The raw pointers are borrowed and end with the world, and camObj
    // and cam must be set again when a test destroys the camera.
    std::unique_ptr<gp::World> world;
    gp::SceneObject* camObj = nullptr;
    gp::Camera* cam = nullptr;
    gp::CanvasScaler* canvas1 = nullptr;
    gp::CanvasScaler* canvas2 = nullptr;
    CameraSizeScaler* scaler = nullptr;
};

TEST_F(ScreenFit, ANewScalerHasTheDefaultsAndLaysTheInterfaceOutFor16By9) {
    // A bare component outside the world, so these are the defaults of the class itself, before
    // Build gives the rows their own values.
    CameraSizeScaler fresh;
    EXPECT_TRUE(fresh.showDebug);
    EXPECT_FLOAT_EQ(fresh.curScale, -1);
    EXPECT_FLOAT_EQ(fresh.scaler.x, 1920);
    EXPECT_FLOAT_EQ(fresh.scaler.y, 1080);
    for (size_t i = 0; i < fresh.scale.size(); ++i) {
        EXPECT_FLOAT_EQ(fresh.scale[i], 1);
        EXPECT_FLOAT_EQ(fresh.camSize[i], 6);
    }
    // The screen is 4:3, yet Awake must lay out for 16:9: the creation hook does not look at the
    // screen's shape, which is left to the later checks.
    gp::Screen::SetSize(1024, 768);
    Build();
    scaler->Awake();  // the creation hook, before any check
    EXPECT_FLOAT_EQ(scaler->curScale, RowScale("ratio16_9"));
    EXPECT_FLOAT_EQ(canvas1->referenceResolution.x, 1920 * RowScale("ratio16_9"));
    EXPECT_FLOAT_EQ(canvas2->referenceResolution.y, 1080 * RowScale("ratio16_9"));
}

TEST_F(ScreenFit, EachScreenGetsItsRowsCameraSizeAndScaleAndLogsIt) {
    const RatioCase cases[] = {{1920, 1080, "ratio16_9"}, {2340, 1080, "ratio422_195"}, {2160, 1080, "ratio2_1"},
                               {1024, 768, "ratio4_3"},   {1620, 1080, "ratio3_2"},     {1600, 1000, "ratio8_5"}};
    // Built once for all cases, so each screen must also replace what the one before it applied.
    Build();
    for (const auto& c : cases) {
        gp::Screen::SetSize(c.width, c.height);
        // Captures around the check alone, so the line found below was logged for this screen and
        // not for an earlier one.
        gp::Log::StartCapture();
        scaler->checkRatio();
        std::vector<std::string> lines = gp::Log::StopCapture();
        ExpectApplied(c.row, c.row);
        EXPECT_FLOAT_EQ(scaler->curScale, RowScale(c.row));
        const std::string line = CameraSizeScaler::Table()[static_cast<size_t>(RowNamed(c.row))].line;
        // The row's line may stand inside a longer log line, hence a search within each line.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(line) != std::string::npos; }))
            << c.row;
    }
}

TEST_F(ScreenFit, AnUnlistedShapeTakesThe16By9ValuesAndKeepsTheLastScale) {
    Build();
    // A listed shape comes first, so that curScale holds the 422:195 scale. The unlisted one must
    // then set the camera and canvases to 16:9 while curScale keeps that earlier value.
    gp::Screen::SetSize(2340, 1080);
    scaler->checkRatio();
    const float before = scaler->curScale;
    gp::Screen::SetSize(1900, 1000);  // 1.9
    gp::Log::StartCapture();
    scaler->checkRatio();
    std::vector<std::string> lines = gp::Log::StopCapture();
    ExpectApplied("ratio16_9", "aspect 1.9");
    EXPECT_FLOAT_EQ(scaler->curScale, before);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "device not match any ratio!!"), lines.end());
}

TEST_F(ScreenFit, WithFitUnlistedAnOddWindowTakesTheNearestListedShape) {
    Build(true);
    gp::Screen::SetSize(1900, 1000);  // 1.9: nearest is 2:1 (log distance 0.051 against 0.066 for 16:9)
    scaler->checkRatio();
    ExpectApplied("ratio2_1", "aspect 1.9");
    // Two rows lie close together here: 4:3 is 1.33333, a log distance of 0.2877 from square, and
    // 683:512 is 1.33398, at 0.2882. The nearer one must win by that small margin.
    gp::Screen::SetSize(1000, 1000);  // square: nearest landscape shape is 4:3
    scaler->checkRatio();
    ExpectApplied("ratio4_3", "square");
}

// A second full pass would leave the first canvas and the camera looking the same, so it could go
// unnoticed. Canvas 2 is given a value that such a pass would overwrite.
TEST_F(ScreenFit, CheckingTwiceOnTheSameScreenChangesNothing) {
    Build();
    gp::Screen::SetSize(2340, 1080);
    scaler->checkRatio();
    cam->orthographicSize = RowCam("ratio422_195");
    const gp::Vec2 ref = canvas1->referenceResolution;
    canvas2->referenceResolution = {1, 1};  // only a change of scale copies it again
    scaler->checkRatio();
    EXPECT_FLOAT_EQ(canvas1->referenceResolution.x, ref.x);
    EXPECT_FLOAT_EQ(canvas2->referenceResolution.x, 1) << "the scale did not change, nothing was copied";
    EXPECT_FLOAT_EQ(cam->orthographicSize, RowCam("ratio422_195"));
}

TEST_F(ScreenFit, NoCameraOrNoCanvasScalerChecksNothing) {
    Build();
    world->Destroy(camObj);
    // Destroy takes effect in a tick. A tick of zero seconds removes the camera without letting
    // time pass.
    world->Tick(0);  // the destroy lands
    gp::Screen::SetSize(1024, 768);
    const float scaleBefore = scaler->curScale;
    scaler->SetRatio();
    EXPECT_FLOAT_EQ(scaler->curScale, scaleBefore) << "no camera: nothing checked";
    EXPECT_FLOAT_EQ(canvas1->referenceResolution.x, 1920);
    // A camera but no canvas scaler: the camera is left alone.
    camObj = world->CreateObject("Main Camera");
    cam = camObj->AddComponent<gp::Camera>();
    cam->orthographicSize = 6;
    // Only the scaler's link is cleared and the canvas itself lives on. The camera must then keep
    // its 6, so the two are fitted together or not at all.
    scaler->canvasScaler.Reset();
    scaler->checkRatio();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
}

// Nothing here calls checkRatio: the scaler has to notice the new size within one frame.
TEST_F(ScreenFit, ResizingTheWindowRefitsLive) {
    Build();
    Frame();  // start: 1920x1080
    ExpectApplied("ratio16_9", "at start");
    gp::Screen::SetSize(1024, 768);  // the window is made 4:3
    Frame();
    ExpectApplied("ratio4_3", "after the resize");
    gp::Screen::SetSize(2340, 1080);  // full screen on a phone-shaped display
    Frame();
    ExpectApplied("ratio422_195", "after going full screen");
}

// The screen stays 4:3 throughout, so neither the size nor the scale changes when the second
// camera comes. The scaler must notice the camera itself, or the new place would be shown at its
// authored size.
TEST_F(ScreenFit, ANewPlacesCameraIsFittedWhenItsSceneLoads) {
    Build();
    gp::Screen::SetSize(1024, 768);
    Frame();
    ExpectApplied("ratio4_3", "first camera");
    // A scene load brings a fresh camera authored at size 6.
    world->Destroy(camObj);
    world->Tick(0);
    camObj = world->CreateObject("Main Camera");
    cam = camObj->AddComponent<gp::Camera>();
    cam->orthographicSize = 6;
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, RowCam("ratio4_3"));
}

// Uses the world, the screen handling and Frame of ScreenFit but not Build, so the scaler and the
// two canvases of the base stay null here.
class SafeArea : public ScreenFit {
  protected:
    // A canvas of the real kind (reference 1920x1080, match 0.5) with a stretched panel
    // that keeps to the safe area and a shade that covers the full screen.
    void BuildPanel() {
        gp::SceneObject* root = world->CreateObject("Canvas");
        root->AddComponent<gp::RectTransform>();
        root->AddComponent<gp::Canvas>()->renderMode = gp::CanvasRenderMode::ScreenSpaceCamera;
        canvas = root->AddComponent<gp::CanvasScaler>();
        gp::SceneObject* p = world->CreateObject("Panel", root);
        panel = p->AddComponent<gp::RectTransform>();
        panel->StretchToParent();
        // A child of the panel, so it shrinks along with it and needs opposite offsets to reach
        // the screen's edges again.
        gp::SceneObject* s = world->CreateObject("Shade", p);
        shade = s->AddComponent<gp::RectTransform>();
        shade->StretchToParent();
        safe = p->AddComponent<game::UISafeArea>();
        // Listed after the component is added, so the shade gets its offsets at the next CheckUI
        // or frame.
        safe->fullRectTransform.push_back(shade->HandleAs<gp::RectTransform>());
    }
    gp::CanvasScaler* canvas = nullptr;
    gp::RectTransform* panel = nullptr;
    gp::RectTransform* shade = nullptr;
    game::UISafeArea* safe = nullptr;
};

TEST_F(SafeArea, AScreenWithoutNotchesLeavesEveryOffsetAtZero) {
    gp::Screen::SetSize(2340, 1080);
    BuildPanel();
    safe->CheckUI();
    for (gp::RectTransform* rt : {panel, shade}) {
        EXPECT_FLOAT_EQ(rt->offsetMin().x, 0);
        EXPECT_FLOAT_EQ(rt->offsetMin().y, 0);
        EXPECT_FLOAT_EQ(rt->offsetMax().x, 0);
        EXPECT_FLOAT_EQ(rt->offsetMax().y, 0);
    }
}

TEST_F(SafeArea, ANotchShrinksThePanelAndTheShadeGrowsBackInCanvasUnits) {
    gp::Screen::SetSize(2340, 1080);
    gp::Screen::SetSafeMargins({132, 0, 100, 63});  // notch on the left, home bar below
    BuildPanel();
    safe->CheckUI();
    // About 1.1 here, so the 132 pixel notch is about 120 canvas units. Margins come in screen
    // pixels and offsets are in canvas units, hence the division.
    const float k = canvas->ScaleFor(2340, 1080);  // screen pixels per canvas unit
    EXPECT_NEAR(panel->offsetMin().x, 132 / k, 1e-3);
    EXPECT_NEAR(panel->offsetMin().y, 63 / k, 1e-3);
    // offsetMax is measured from the right and top edges, so moving inwards is negative. The
    // shade's signs are the reverse of the panel's and cancel its inset.
    EXPECT_NEAR(panel->offsetMax().x, -100 / k, 1e-3);
    EXPECT_NEAR(panel->offsetMax().y, 0, 1e-3);
    EXPECT_NEAR(shade->offsetMin().x, -132 / k, 1e-3);
    EXPECT_NEAR(shade->offsetMin().y, -63 / k, 1e-3);
    EXPECT_NEAR(shade->offsetMax().x, 100 / k, 1e-3);
    EXPECT_NEAR(shade->offsetMax().y, 0, 1e-3);
    // Laid out, the panel's edges sit on the safe area and the shade covers the screen.
    gp::UiLayout::Run(*world);
    // 2340 - 132 - 100 leaves 2108 pixels of width and 1080 - 63 leaves 1017 of height, while the
    // shade keeps the full 2340 x 1080.
    EXPECT_NEAR(panel->rect().w, (2340 - 132 - 100) / k, 0.01);
    EXPECT_NEAR(panel->rect().h, (1080 - 63) / k, 0.01);
    EXPECT_NEAR(shade->rect().w, 2340 / k, 0.01);
    EXPECT_NEAR(shade->rect().h, 1080 / k, 0.01);
}

// The energy bar and the gear are anchored to corners, not stretched: under a notch they
// keep their size and move in from the edges they hang from, and go back without one.
TEST_F(SafeArea, ACornerAnchoredElementMovesInFromItsEdges) {
    gp::Screen::SetSize(2340, 1080);
    gp::Screen::SetSafeMargins({132, 40, 90, 63});  // left, top, right, bottom
    BuildPanel();
    struct Case {
        gp::Vec2 anchor;
        gp::Vec2 moveInPixels;  // +x right, +y up
    };
    // An element moves only away from the edges it is anchored to: top left goes right by 132 and
    // down by 40. Bottom centre hangs from neither side, so its x stays and it rises by 63.
    const Case cases[] = {{{0, 1}, {132, -40}}, {{1, 1}, {-90, -40}}, {{1, 0}, {-90, 63}}, {{0.5f, 0}, {0, 63}}};
    const float k = canvas->ScaleFor(2340, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor.x) + "," + std::to_string(c.anchor.y));
        // Placed under the canvas root, beside the panel, so the panel's own inset is not added to
        // the element's.
        gp::SceneObject* o = world->CreateObject("Corner", panel->object().parent());
        auto* rt = o->AddComponent<gp::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = c.anchor;
        rt->anchoredPosition = {28, -24};
        rt->sizeDelta = {380, 72};
        // Adding the component applies the margins at once, so the position and anchors have to be
        // set before this line. They are the resting place it later returns to.
        auto* corner = o->AddComponent<game::UISafeArea>();
        EXPECT_NEAR(rt->anchoredPosition.x, 28 + c.moveInPixels.x / k, 1e-3);
        EXPECT_NEAR(rt->anchoredPosition.y, -24 + c.moveInPixels.y / k, 1e-3);
        EXPECT_FLOAT_EQ(rt->sizeDelta.x, 380);
        // The shift is taken from the resting place, not from the current one. Otherwise a second
        // check would give 28 + 264 / k.
        corner->CheckUI();
        EXPECT_NEAR(rt->anchoredPosition.x, 28 + c.moveInPixels.x / k, 1e-3) << "checking again moves nothing";
        gp::Screen::ResetSafeArea();
        corner->CheckUI();
        EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 28);
        EXPECT_FLOAT_EQ(rt->anchoredPosition.y, -24);
        // Puts the margins back for the next case, whose component reads them as it is added.
        gp::Screen::SetSafeMargins({132, 40, 90, 63});
    }
}

TEST_F(SafeArea, TheMarginsFollowAResizedWindow) {
    gp::Screen::SetSize(2340, 1080);
    gp::Screen::SetSafeMargins({132, 0, 0, 0});
    BuildPanel();
    Frame();
    const float before = panel->offsetMin().x;
    gp::Screen::SetSize(1024, 768);
    Frame();
    // The margins are still 132 pixels after SetSize. The scale drops to about 0.6, so they become
    // more than 200 units, against about 120 before.
    EXPECT_NEAR(panel->offsetMin().x, 132 / canvas->ScaleFor(1024, 768), 1e-3);
    EXPECT_GT(panel->offsetMin().x, before) << "the same pixels are more canvas units on a smaller screen";
    gp::Screen::ResetSafeArea();
    Frame();
    EXPECT_FLOAT_EQ(panel->offsetMin().x, 0);
}

}  // namespace
