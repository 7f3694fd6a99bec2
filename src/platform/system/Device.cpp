/*
 * Stands between the game and the running backend, and holds the quality level and the quit
 * request itself. Backend calls go through one installed Platform pointer; while it is null they
 * do nothing or answer false. OpenUrl checks the address before the backend sees it.
 */
#include "platform/system/Device.h"

#include <algorithm>

#include "platform/system/Log.h"
#include "platform/system/Platform.h"

namespace gp {

namespace {
// Not owned: whoever installs a backend keeps it alive until another pointer, or null, is
// installed.
Platform* gPlatform = nullptr;
std::string gLastUrl;
int gQuality = 3;
bool gQuitRequested = false;
}  // namespace

void Device::Install(Platform* platform) {
    gPlatform = platform;
}
Platform* Device::Current() {
    return gPlatform;
}

bool Device::OpenUrl(const std::string& url) {
    // Recorded before the checks, so LastOpenedUrl also reports refused addresses.
    gLastUrl = url;
    // Only web addresses: content must not be able to start programs or open local files.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warn("open URL refused (not an http or https address): " + url);
        return false;
    }
    if (url.find_first_of(" \t\r\n\"'`") != std::string::npos) {
        Log::Warn("open URL refused (it contains spaces or quotes): " + url);
        return false;
    }
    if (!gPlatform) {
        Log::Info("open URL (no device): " + url);
        return false;
    }
    return gPlatform->OpenUrl(url);
}

const std::string& Device::LastOpenedUrl() {
    return gLastUrl;
}

bool Device::CaptureScreen(const std::string& path) {
    if (!gPlatform) return false;
    return gPlatform->Capture(path);
}

int Device::QualityLevel() {
    return gQuality;
}
void Device::SetQualityLevel(int level) {
    // 0 becomes 1 and 9 becomes 3, so the default branch in ParticleShare stands for level 3.
    gQuality = std::clamp(level, 1, 3);
}
float Device::ParticleShare() {
    switch (gQuality) {
        case 1: return 0.35f;
        case 2: return 0.65f;
        default: return 1.0f;
    }
}

bool Device::CanFullScreen() {
    return gPlatform && gPlatform->CanFullScreen();
}
bool Device::IsFullScreen() {
    return gPlatform && gPlatform->IsFullScreen();
}
void Device::SetFullScreen(bool on) {
    if (gPlatform) gPlatform->SetFullScreen(on);
}

void Device::RequestQuit() {
    gQuitRequested = true;
}
bool Device::TakeQuitRequest() {
    // Copied before clearing: a request is reported once, and several made before this call count
    // as one.
    const bool r = gQuitRequested;
    gQuitRequested = false;
    return r;
}

}  // namespace gp
