#pragma once
// The device services the game asks for that depend on the backend: opening an address in
// the system's browser, capturing the screen to a PNG file, the graphics quality level. The
// running backend installs itself; without one (unit tests) the calls are recorded and
// report failure where a real device is needed.
#include <string>

namespace gp {

class Platform;

class Device {
  public:
    // Opens the address in the system browser (http and https only). The headless backend only
    // records it. False when refused or it failed.
    static bool OpenUrl(const std::string& url);
    // The last address asked for (tests).
    static const std::string& LastOpenedUrl();
    // Writes what is on the screen now to a PNG file. False when it could not.
    static bool CaptureScreen(const std::string& path);
    // The graphics quality level, 1 (low) to 3 (high); 3 by default. It decides how many
    // particles the effects emit (ParticleShare).
    // The frame rate the loop aims at is the world clock's targetFrameRate.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    // The share of the authored particle counts the effects emit at the current level
    // (1 at high, fewer below).
    static float ParticleShare();

    // Full screen, where there is a window that can have it (not headless, not the browser).
    static bool CanFullScreen();
    static bool IsFullScreen();
    static void SetFullScreen(bool on);

    // Asks the application to close after this frame (it goes to the background first, so the
    // game is saved). TakeQuitRequest reads and clears the request.
    static void RequestQuit();
    static bool TakeQuitRequest();

    // The backend in use (set by the application).
    static void Install(Platform* platform);
    static Platform* Current();
};

}  // namespace gp
