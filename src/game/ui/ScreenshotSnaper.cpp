/*
 * Saves a picture of the screen when the chosen key goes down or when Snap is called. Snap makes
 * the folder, builds a dated name and returns the full path, or an empty string on failure.
 */
#include "game/ui/ScreenshotSnaper.h"

#include <cstdio>
#include <filesystem>

#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Paths.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/SystemInfo.h"

namespace game {

void ScreenshotSnaper::Describe(gp::Fields& f) {
    f("key", key);
}

void ScreenshotSnaper::Update(float) {
    if (gp::Input::Get().KeyDown(key)) Snap();
}

// 5 March 2024 at 14:07:09 gives "Screenshot-05-March-2024 140709.png". Two pictures within one
// second get the same name. A month outside 1 to 12 is written as January, which keeps the index
// inside the table.
std::string ScreenshotSnaper::FileName() {
    static const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    const gp::LocalTime t = gp::SystemInfo::Now();
    char buf[96];
    std::snprintf(buf, sizeof buf, "Screenshot-%02d-%s-%04d %02d%02d%02d.png", t.day,
                  kMonths[(t.month >= 1 && t.month <= 12) ? t.month - 1 : 0], t.year, t.hour, t.minute, t.second);
    return buf;
}

std::string ScreenshotSnaper::Snap() {
    const std::string folder = gp::Paths::Join(gp::Paths::DataDir(), "Recordings");
    std::error_code ec;
    // With the error code passed in, a folder that cannot be made does not throw; ec is not read,
    // and the capture's result decides success.
    std::filesystem::create_directories(folder, ec);
    const std::string path = gp::Paths::Join(folder, FileName());
    if (!gp::Device::CaptureScreen(path)) {
        gp::Log::Warn("The screenshot could not be written to " + path);
        return "";
    }
    gp::Log::Info("-- Snap the screenshot!!! -- " + path);
    // Set only after a successful capture, so a failure leaves the previous path in place.
    lastFile_ = path;
    return path;
}

}  // namespace game
