#pragma once
// The developer's capture key (F12 on the desktop): writes what is on screen to
// "Recordings/Screenshot-dd-MMMM-yyyy HHmmss.png" in the data folder and logs where.
#include <string>

#include "platform/scene/Component.h"

namespace game {

class ScreenshotSnaper : public gp::Component {
    GP_COMPONENT(ScreenshotSnaper)
  public:
    std::string key = "space";

    void Describe(gp::Fields& f) override;
    void Update(float dt) override;
    // Captures now; the file's path, "" when it failed.
    std::string Snap();
    const std::string& lastFile() const { return lastFile_; }
    // "Screenshot-25-December-2026 071000.png"
    static std::string FileName();

  private:
    std::string lastFile_;
};

}  // namespace game
