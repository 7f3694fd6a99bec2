/*
 * Keeps typed settings in a map that is filled from a JSON file on construction and written back
 * by Save. Reading decides what later saves may do: an unreadable file blocks them, and settings
 * recovered from the backup are marked as changed so that they get written. Deletions and setters
 * raise dirty_ only for a real change, and a successful save clears it.
 */
#include "platform/storage/Preferences.h"

#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/FloatText.h"
#include "platform/storage/Paths.h"
#include "platform/system/Log.h"
#include "platform/system/SystemInfo.h"

namespace gp {

namespace {
constexpr std::size_t kMaxFileBytes = 1 << 20;
}

Preferences::Preferences(std::string filePath) : path_(std::move(filePath)) {
    ReadFile();
}

std::string Preferences::DefaultPath() {
    return Paths::Join(Paths::DataDir(), "prefs.json");
}

namespace {
// Reads one preferences file: its JSON object, or none with the reason in `problem` ("" when
// there is no such file).
std::optional<nlohmann::json> ReadObject(const std::string& path, AtomicFile::ReadStatus& status,
                                         std::string& problem) {
    AtomicFile::ReadResult file = AtomicFile::Read(path, kMaxFileBytes);
    status = file.status;
    problem = file.error;
    if (file.status != AtomicFile::ReadStatus::Ok) return std::nullopt;
    // With exceptions turned off, a parse error gives a discarded value, which the next check
    // turns into the same failure as a list or a bare number.
    nlohmann::json root = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        // The read itself reported Ok, so the status is replaced; ReadFile then treats the file as
        // damaged and sets it aside.
        status = AtomicFile::ReadStatus::Failed;
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    return root;
}
}  // namespace

void Preferences::ReadFile() {
    AtomicFile::ReadStatus status;
    std::string problem;
    std::optional<nlohmann::json> root = ReadObject(path_, status, problem);
    if (!root && status == AtomicFile::ReadStatus::Unreadable) {
        // Something we may not read or that is no file stands there; it is not ours to move or
        // overwrite, so the settings of this run stay in memory.
        Log::Error("The preferences file " + path_ + " cannot be opened (" + problem +
                   "); it is left untouched, the default settings are used and changes will not be kept.");
        unwritable_ = true;
        return;
    }
    // A missing file comes here too, since its backup may still exist; only a damaged one is set
    // aside first.
    if (!root) {
        // A write that was cut short leaves the previous file as NAME.bak: the settings are there.
        if (status != AtomicFile::ReadStatus::Missing) {
            std::string kept = AtomicFile::KeepAside(path_, SystemInfo::FormatFileStamp(SystemInfo::Now()));
            Log::Error("The preferences file " + path_ + " could not be read (" + problem + "); " +
                       (kept.empty() ? "it is left where it is." : "it was kept as " + kept + "."));
        }
        AtomicFile::ReadStatus backupStatus;
        std::string backupProblem;
        root = ReadObject(AtomicFile::BackupPath(path_), backupStatus, backupProblem);
        if (root) {
            Log::Warn("The settings were read from the previous preferences file " +
                      AtomicFile::BackupPath(path_) + ".");
            dirty_ = true;  // written back under the usual name at the next save
        } else {
            if (backupStatus != AtomicFile::ReadStatus::Missing)
                Log::Error("The previous preferences file could not be read either (" + backupProblem +
                           "); the default settings are used.");
            // Nothing is marked as changed, so Save writes no file until a setting is set.
            return;
        }
    }
    for (auto& [key, value] : root->items()) {
        // An integer beyond the int range, such as 3000000000, is not a float to the parser
        // either, so it ends in the warning below.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values_[key] = static_cast<float>(value.get<double>());
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            // An ignored key is also absent from the next file written, because Save builds it
            // from values_ alone.
            Log::Warn("preferences: the value of \"" + key + "\" is not an int, float or string; ignored");
        }
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    // No conversion takes place: a 1 in the file is read as an int, so this gives the default,
    // whereas 1.0 is found.
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return defaultValue;
    return std::get<float>(it->second);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
    return std::get<std::string>(it->second);
}

void Preferences::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    // Variants compare type as well as value, so replacing the int 1 with the float 1.0 counts as
    // a change.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool Preferences::Save() {
    if (unwritable_) return false;  // the file that stands there is not ours to replace
    // A store without a path reports success although nothing is written.
    if (path_.empty() || !dirty_) return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            root[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // For 0.9f this writes 0.9, and narrowing it on the next read gives back the same
            // float.
            root[key] = ShortestDouble(*f);
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    std::string error;
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw instead.
    std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!AtomicFile::WriteText(path_, text, &error)) {
        Log::Error("The preferences could not be saved: " + error);
        return false;
    }
    // Reached only after a successful write, so a failed one is tried again by the next Save.
    dirty_ = false;
    return true;
}

}  // namespace gp
