/*
 * Works out the data, cache and content folders from one shared state that the setters override.
 * The data folder is remembered once found, while a content folder found by searching is looked up
 * again on each call. The state has no lock of its own.
 */
#include "platform/storage/Paths.h"

#include <SDL.h>

#include <filesystem>

#include "platform/system/Log.h"

namespace gp {
namespace {
struct PathState {
    std::string dataDir;
    std::string contentDir;
};
PathState& State() {
    static PathState s;
    return s;
}

// One character is kept, so "/" stays the root while "saves//" becomes "saves".
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

void EnsureFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("cannot create the folder " + folder + ": " + ec.message());
}
}  // namespace

std::string Paths::Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string Paths::DataDir() {
    PathState& s = State();
    if (s.dataDir.empty()) {
        if (char* pref = SDL_GetPrefPath("Greenpatch", "Greenpatch")) {
            s.dataDir = WithoutTrailingSeparator(pref);
            SDL_free(pref);
        } else {
            s.dataDir = "greenpatch-data";
            Log::Error(std::string("no per-user data folder (") + SDL_GetError() + "); using ./" + s.dataDir);
        }
    }
    // Done on each call, so a folder removed during the run is made again; a failure is only
    // logged and the path is returned anyway.
    EnsureFolder(s.dataDir);
    return s.dataDir;
}

void Paths::SetDataDir(const std::string& folder) {
    State().dataDir = WithoutTrailingSeparator(folder);
}

std::string Paths::CacheDir() {
    std::string cache = Join(DataDir(), "cache");
    EnsureFolder(cache);
    return cache;
}

std::string Paths::ContentDir() {
    PathState& s = State();
    if (!s.contentDir.empty()) return s.contentDir;
    std::error_code ec;
#ifdef GP_SOURCE_CONTENT_DIR
    if (std::filesystem::is_directory(GP_SOURCE_CONTENT_DIR, ec)) return GP_SOURCE_CONTENT_DIR;
#endif
    std::string beside = "content";
    if (char* base = SDL_GetBasePath()) {
        // SDL's base path ends in a separator, so Join adds none. Without a base path the folder
        // is relative to the working directory.
        beside = Join(base, "content");
        SDL_free(base);
    }
    return beside;
}

void Paths::SetContentDir(const std::string& folder) {
    State().contentDir = WithoutTrailingSeparator(folder);
}

}  // namespace gp
