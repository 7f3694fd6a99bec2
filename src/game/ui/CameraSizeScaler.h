#pragma once
// Fits the game to the screen's shape. The aspect of the main camera is looked up in a fixed
// table of known screen ratios; the matching row gives the camera's orthographic size (how much
// of a place is seen) and the interface scale (the reference resolution of the interface
// canvases, as a multiple of the base resolution). It lives on the long-lived GameManager
// object (`GameManager.cameraScaler`).
//
// The check runs at start, again after every scene load (each place brings its own camera) and
// whenever the screen changes size (a window resized or switched to full screen), so the game
// fits a window live.
#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"

namespace gp {
class Camera;
class CanvasScaler;
}  // namespace gp

namespace game {

class CameraSizeScaler : public gp::Component {
    GP_COMPONENT(CameraSizeScaler)
  public:
    enum class ORIENT { PORTRAIT = 0, LANDSCAPE = 1 };

    // One row of the ratio table: the aspects it stands for and the log line it writes.
    struct RatioRow {
        const char* name;  // the pair's field name stem, "ratio16_9"
        std::vector<float> values;
        const char* line;
    };
    // The rows in the order they are tried (the first match wins).
    static const std::vector<RatioRow>& Table();
    // The engine's approximate float comparison.
    static bool Approximately(float a, float b);
    // The index of the first row matching `aspect`, or -1.
    static int MatchRow(float aspect);

    bool showDebug = true;
    gp::Handle<gp::CanvasScaler> canvasScaler;
    gp::Handle<gp::CanvasScaler> canvasScaler2;
    ORIENT orientation = ORIENT::LANDSCAPE;
    // Scale and camera size per row, in table order (ratio3_2 ... ratio94_45).
    std::array<float, 16> scale{};
    std::array<float, 16> camSize{};
    gp::Vec2 scaler{1920, 1080};
    float curScale = -1;
    // A window of a shape not in the table (a desktop window dragged to any size) takes the
    // row of the nearest listed landscape shape instead of the 16:9 values, so nothing the
    // player taps falls outside the view. Off in a new component; the game's content turns
    // it on.
    bool fitUnlisted = false;

    CameraSizeScaler();
    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    void checkRatio();
    // Runs checkRatio when a main camera exists.
    void SetRatio();
    void Log(const std::string& txt);

    float ScaleOf(int row) const { return scale[static_cast<size_t>(row)]; }
    float CamSizeOf(int row) const { return camSize[static_cast<size_t>(row)]; }
    // The 16:9 row's index in the table.
    static int Row16_9();

  private:
    void SetReference(float s);
    static gp::Vec2 BaseFor(ORIENT o);
    int NearestLandscapeRow(float aspect) const;
    int seenWidth_ = 0, seenHeight_ = 0;
    gp::Handle<gp::Camera> seenCamera_;
};

}  // namespace game

namespace gp {
template <>
struct EnumNames<game::CameraSizeScaler::ORIENT> {
    static constexpr std::array<const char*, 2> names{"PORTRAIT", "LANDSCAPE"};
};
}  // namespace gp
