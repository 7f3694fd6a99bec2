#pragma once
// The device's small settings (language, sound switches, volume...), typed key-value pairs like
// a desktop game's player preferences. Changes live in memory until Save() writes the JSON file
// ("prefs.json" in the data folder) atomically.
#include <map>
#include <string>
#include <variant>

namespace gp {

class Preferences {
  public:
    // A store that lives in memory only; Save() writes nothing (tests, the fuzzers).
    Preferences() = default;
    // A store backed by this file, read now. A damaged file is kept aside under a dated name
    // (never deleted) and the previous file NAME.bak, which a write cut short leaves, is read
    // instead. A file that cannot be opened at all is left untouched and never written over.
    explicit Preferences(std::string filePath);
    // "prefs.json" in the data folder.
    static std::string DefaultPath();

    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    // The value stored under the key, or the default when the key is absent or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file if anything changed since it was read or last saved. False (and a log
    // line) when the write failed; the previous file then stays in place.
    bool Save();

    const std::string& FilePath() const { return path_; }

  private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    void ReadFile();

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool unwritable_ = false;  // the file could not be opened; it is left as it is
};

}  // namespace gp
