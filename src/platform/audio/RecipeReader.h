#pragma once
// Strict reading of sound recipes: every field is checked for its type and kept inside a sane
// range, and an unknown field is an error (a typo would otherwise be silently ignored). Errors are
// thrown as std::invalid_argument with the path of the field, for the loader to report.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace gp {

class RecipeReader {
  public:
    // `where` names the object in error messages, e.g. "layers[2]".
    RecipeReader(const nlohmann::json& object, std::string where);

    // A number field, clamped to [lo, hi]; `fallback` when absent.
    double Num(const char* key, double fallback, double lo, double hi) const;
    // A whole-number field, clamped to [lo, hi].
    int Int(const char* key, int fallback, int lo, int hi) const;
    // A boolean field.
    bool Bool(const char* key, bool fallback) const;
    // A string field.
    std::string Str(const char* key, const std::string& fallback) const;
    // Whether the field is present.
    bool Has(const char* key) const { return obj_.contains(key); }
    // A sub-object (throws unless it is an object); null json when absent.
    const nlohmann::json& Object(const char* key) const;
    // A sub-array (throws unless it is an array); null json when absent.
    const nlohmann::json& Array(const char* key) const;
    // Throws when the object holds a field not in `known` (fields starting with '_' are comments).
    void OnlyKnown(std::initializer_list<const char*> known) const;
    // The path used in messages.
    const std::string& Where() const { return where_; }
    // Throws std::invalid_argument mentioning this object's path.
    [[noreturn]] void Fail(const std::string& message) const;

  private:
    const nlohmann::json& obj_;
    std::string where_;
};

}  // namespace gp
