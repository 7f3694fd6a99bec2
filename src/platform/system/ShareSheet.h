#pragma once
// The system's share sheet for one image file. Phones offer one; a desktop has none, so there
// the file is kept where it was written and the log says where to find it.
#include <string>

namespace gp {

class ShareSheet {
  public:
    // Offers the image at `path` to the player's apps; false when there is no file.
    static bool ShareImage(const std::string& path);
    // The last file offered ("" before the first), for tests.
    static const std::string& LastShared();
};

}  // namespace gp
