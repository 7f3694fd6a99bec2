/*
 * Checks that a picture exists, remembers its path and logs where it is; a missing file only
 * brings a warning and leaves the remembered path as it was.
 */
#include "platform/system/ShareSheet.h"

#include <filesystem>

#include "platform/system/Log.h"

namespace gp {
namespace {
std::string gLastShared;
}

bool ShareSheet::ShareImage(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Warn("share: there is no picture at " + path);
        return false;
    }
    gLastShared = path;
    Log::Info("share: the picture is ready at " + path);
    return true;
}

const std::string& ShareSheet::LastShared() { return gLastShared; }

}  // namespace gp
