#pragma once
// Where the game keeps its files: the data folder (save, preferences, log), its cache folder,
// and the content folder the game reads its tables, scenes and art from.
#include <string>

namespace gp {

class Paths {
  public:
    // The user's data folder: the one set by SetDataDir (the --data-dir option), else the
    // platform's per-user folder for the game. Created when missing. No trailing separator.
    static std::string DataDir();
    // Uses this folder for the data from now on ("" goes back to the platform's folder).
    static void SetDataDir(const std::string& folder);
    // DataDir()/cache, created when missing; for throw-away files such as a shared screenshot.
    static std::string CacheDir();

    // The content folder: the one set by SetContentDir, else the source tree's content folder
    // named by the build (GP_SOURCE_CONTENT_DIR) when it exists, else "content" beside the
    // executable.
    static std::string ContentDir();
    static void SetContentDir(const std::string& folder);

    // Joins a folder and a file name with one separator.
    static std::string Join(const std::string& folder, const std::string& name);
};

}  // namespace gp
