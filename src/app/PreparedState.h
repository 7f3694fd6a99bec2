#pragma once
// A prepared game to start from (the --state option): a JSON object in the field names that the
// automation command `state` prints, laid over a new game's record as a JSON merge patch (a
// field given replaces the new game's value; an object such as `tool_data` or `plots` merges key
// by key; null removes a key), then written as the data folder's save file so the game loads it
// through its usual path. An existing save there is copied aside first, never lost.
#include <string>

#include "game/core/SaveData.h"

namespace gp {

class PreparedState {
  public:
    // Largest prepared-state file read (a late game is a few hundred KB of JSON).
    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    // The name an earlier save is copied to before the prepared one replaces it.
    static constexpr const char* kKeptSaveName = "ref.dat.before-state";

    // Reads the file into `out`. False with a plain message naming the file (missing, not JSON,
    // not an object, a field unknown or of the wrong type) and `out` untouched.
    static bool Read(const std::string& path, game::SaveData& out, std::string& error);
    // Builds the record from JSON text (the same rules as Read).
    static bool FromText(const std::string& text, game::SaveData& out, std::string& error);
    // Writes the record as "ref.dat" in `folder`, enciphered with the save settings of
    // `settingsFile` (content/settings.json), and reads it back to make sure the game can load
    // it. An existing "ref.dat" is copied to kKeptSaveName (or a numbered name when that exists).
    static bool Install(const game::SaveData& record, const std::string& folder,
                        const std::string& settingsFile, std::string& error);
    // Read then Install: what the start-up does with --state.
    static bool Prepare(const std::string& path, const std::string& folder, const std::string& settingsFile,
                        std::string& error);
};

}  // namespace gp
