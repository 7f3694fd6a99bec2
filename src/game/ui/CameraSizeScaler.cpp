/*
 * Fits the camera and the canvases to the shape of the screen. The aspect is looked up in a table
 * of known ratios, and the row found selects a scale for the canvas reference resolution and an
 * orthographic size for the camera. An aspect outside the table takes the nearest row or the 16:9
 * row, depending on fitUnlisted. Awake sets a first reference, and checkRatio does the fitting
 * from Start, after each scene load and whenever Update sees a changed window or camera.
 */
#include "game/ui/CameraSizeScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/CanvasScaler.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

// A row's position is its index into scale and camSize, so the order here decides which setting
// belongs to which ratio. Values of 1 and above are landscape aspects, those below are portrait.
// Several close values stand in one row because the match is tight: 1.777778 and 1.779167 are too
// far apart to count as equal.
const std::vector<CameraSizeScaler::RatioRow>& CameraSizeScaler::Table() {
    static const std::vector<RatioRow> rows = {
        {"ratio3_2", {1.5f, 0.6666667f, 0.6668399f, 0.6984925f}, "ratio : 3:2"},
        {"ratio2_1", {2.0f, 0.5f}, "ratio : 2:1"},
        {"ratio4_3", {1.333333f, 0.75f}, "ratio : 4:3"},
        {"ratio5_3", {1.666667f, 0.6f}, "ratio : 5:3"},
        {"ratio128_75", {1.706667f, 0.5859375f}, "ratio : 128:75"},
        {"ratio71_40", {1.775f, 0.5633803f}, "ratio : 71:40"},
        {"ratio16_9",
         {1.779167f, 0.5620609f, 1.777778f, 0.5625f, 1.778667f, 0.5622189f, 0.5623701f, 0.5626374f, 0.5627376f},
         "ratio : 16:9"},
        {"ratio8_5", {1.6f, 0.625f}, "ratio : 8:5"},
        {"ratio37_18", {2.055556f, 0.4864865f}, "ratio : 37:18"},
        {"ratio281_135", {0.4804271f, 0.4812834f}, "ratio : 281:135"},
        {"ratio812_375", {2.165333f, 0.4618227f, 0.4620536f, 0.4615385f}, "ratio : 812:375, iPhoneX"},
        {"ratio683_512", {1.333984f, 0.749634f, 1.431655f, 1.439024f}, "ratio : 683:512, ipad pro"},
        {"ratio19_9",
         {2.111437f, 0.4741474f, 0.4945055f, 2.022222f, 0.4734927f, 0.4736264f, 0.4740331f, 0.4736842f},
         "ratio : 19:9"},
        {"ratio422_195",
         {0.462203f, 2.163551f, 0.4487856f, 2.228235f, 0.4620853f, 2.164103f, 0.4619333f, 2.164815f, 2.164251f,
          2.111111f, 2.166667f, 2.2f, 2.222222f},
         "ratio : 422:195, 19.5:9, iphone11, iphone12"},
        {"ratio20_9", {0.4663212f, 2.144444f}, "ratio : 20:9"},
        {"ratio94_45", {0.4787234f, 2.088889f}, "ratio : 94:45"},
    };
    return rows;
}

bool CameraSizeScaler::Approximately(float a, float b) {
    // The tolerance is relative, with a floor for small values. Around 1.777778 it is about
    // 1.8e-6; around 0.5 the relative part would be 5e-7, so the floor of about 9.5e-7 applies.
    // 1.333984 and 1.333333 differ by about 6.5e-4 and stay in separate rows.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::epsilon() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// Returns the first row with a matching value, so an earlier row wins if two could match; -1 means
// the aspect is not listed.
int CameraSizeScaler::MatchRow(float aspect) {
    const auto& rows = Table();
    for (size_t i = 0; i < rows.size(); ++i)
        for (float v : rows[i].values)
            if (Approximately(aspect, v)) return static_cast<int>(i);
    return -1;
}

int CameraSizeScaler::Row16_9() {
    // Found by name rather than by a fixed index, so rows can be moved without breaking the
    // fallback. The search runs once and its result is kept.
    static const int row = [] {
        const auto& rows = Table();
        for (size_t i = 0; i < rows.size(); ++i)
            if (std::string(rows[i].name) == "ratio16_9") return static_cast<int>(i);
        return 0;
    }();
    return row;
}

CameraSizeScaler::CameraSizeScaler() {
    // Neutral defaults for every row, which Describe can then replace with stored values.
    scale.fill(1.0f);
    camSize.fill(6.0f);
}

void CameraSizeScaler::Describe(gp::Fields& f) {
    f("showDebug", showDebug);
    f("canvasScaler", canvasScaler);
    f("canvasScaler2", canvasScaler2);
    f("orientation", orientation);
    const auto& rows = Table();
    // The pair names are built once and kept: Fields keeps the names it is given.
    static const std::vector<std::pair<std::string, std::string>> names = [&rows] {
        std::vector<std::pair<std::string, std::string>> n;
        for (const auto& r : rows) n.emplace_back(std::string(r.name) + "_scale", std::string(r.name) + "_camSize");
        return n;
    }();
    // Each row yields two fields, such as ratio3_2_scale and ratio3_2_camSize. Renaming a row in
    // the table therefore also renames its fields.
    for (size_t i = 0; i < rows.size(); ++i) {
        f(names[i].first.c_str(), scale[i]);
        f(names[i].second.c_str(), camSize[i]);
    }
    f("fitUnlisted", fitUnlisted);
}

gp::Vec2 CameraSizeScaler::BaseFor(ORIENT o) {
    return o == ORIENT::PORTRAIT ? gp::Vec2{1080, 1920} : gp::Vec2{1920, 1080};
}

void CameraSizeScaler::SetReference(float s) {
    // A portrait base of 1080 x 1920 with a scale of 1.2 gives a reference of 1296 x 2304. The
    // second canvas copies the first, so it is left alone when the first is absent.
    if (auto* c = canvasScaler.get()) c->referenceResolution = scaler * s;
    if (auto* c2 = canvasScaler2.get())
        if (auto* c = canvasScaler.get()) c2->referenceResolution = c->referenceResolution;
}

void CameraSizeScaler::Awake() {
    scaler = BaseFor(orientation);
    curScale = ScaleOf(Row16_9());
    SetReference(curScale);
    // Every place brings its own camera: fit each one as its scene is loaded.
    gp::Handle<CameraSizeScaler> self = HandleAs<CameraSizeScaler>();
    // The hook holds a handle because it can be called after this component is gone. A disabled
    // component or an inactive object is not refitted.
    world().AddSceneLoadedHook([self](const std::string&) {
        if (auto* s = self.get())
            if (s->enabled() && s->object().activeInHierarchy()) s->SetRatio();
    });
}

void CameraSizeScaler::Start() {
    checkRatio();
}

void CameraSizeScaler::Update(float) {
    // A resized window, a switch to full screen or a camera that was not there at the last
    // check: fit again.
    gp::Camera* cam = gp::Camera::Main(world());
    // The camera is compared as well as the size, because a new scene can bring another camera
    // while the window stays the same.
    if (gp::Screen::Width() != seenWidth_ || gp::Screen::Height() != seenHeight_ || seenCamera_.get() != cam)
        SetRatio();
}

void CameraSizeScaler::SetRatio() {
    if (gp::Camera::Main(world())) checkRatio();
}

void CameraSizeScaler::Log(const std::string& txt) {
    gp::Log::Info(txt);
}

int CameraSizeScaler::NearestLandscapeRow(float aspect) const {
    // Compared on a logarithmic scale, so 1.5 is as far from 1.2 as 3 is from 2.4.
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    const auto& rows = Table();
    for (size_t i = 0; i < rows.size(); ++i)
        for (float v : rows[i].values) {
            bool landscapeValue = v >= 1.0f;
            // Only values of the configured orientation compete, as a row can hold both kinds.
            if (landscapeValue != (orientation == ORIENT::LANDSCAPE)) continue;
            // The logarithm measures the factor between two aspects. For 1.9 in landscape, 2.0 is
            // about 0.051 away and 1.779167 about 0.066, so the 2:1 row is chosen.
            float d = std::fabs(std::log(aspect / v));
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
    return best;
}

void CameraSizeScaler::checkRatio() {
    gp::Camera* cam = gp::Camera::Main(world());
    if (!canvasScaler.get() || !cam) return;
    // Recorded only once both the canvas and the camera exist. After an early return above, Update
    // still sees the difference and tries again.
    seenWidth_ = gp::Screen::Width();
    seenHeight_ = gp::Screen::Height();
    seenCamera_ = cam->HandleAs<gp::Camera>();
    scaler = BaseFor(orientation);
    float a = cam->aspect();
    if (showDebug) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%g %g", a,
                      static_cast<float>(gp::Screen::Height()) / static_cast<float>(gp::Screen::Width()));
        Log(buf);  // the aspect, a blank, the height over the width
    }
    int row = MatchRow(a);
    if (row < 0) {
        if (showDebug) Log("device not match any ratio!!");
        // With fitUnlisted off, near stays -1 and the 16:9 settings below are used.
        int near = fitUnlisted ? NearestLandscapeRow(a) : -1;
        if (near < 0) {
            int r16 = Row16_9();
            if (cam->orthographicSize != CamSizeOf(r16)) cam->orthographicSize = CamSizeOf(r16);
            SetReference(ScaleOf(r16));
            return;
        }
        row = near;
    } else if (showDebug) {
        Log(Table()[static_cast<size_t>(row)].line);
    }
    if (curScale != ScaleOf(row)) {
        curScale = ScaleOf(row);
        SetReference(curScale);
    }
    if (cam->orthographicSize != CamSizeOf(row)) cam->orthographicSize = CamSizeOf(row);
}

}  // namespace game
