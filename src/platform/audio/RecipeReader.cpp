/*
 * Looks up fields of one JSON object and turns bad input into exceptions. The getters share one
 * pattern: an absent key gives the fallback (or a null json), a wrong type goes to Fail, and a
 * number out of range is clamped without an error. Fail prefixes the object's path, so nested
 * readers report where the trouble lies.
 */
#include "platform/audio/RecipeReader.h"

#include <algorithm>
#include <stdexcept>

namespace gp {

// Only a reference to the object is kept, so the JSON must outlive the reader; the path is copied.
RecipeReader::RecipeReader(const nlohmann::json& object, std::string where)
    : obj_(object), where_(std::move(where)) {
    if (!obj_.is_object()) Fail("must be an object");
}

void RecipeReader::Fail(const std::string& message) const {
    throw std::invalid_argument(where_ + ": " + message);
}

double RecipeReader::Num(const char* key, double fallback, double lo, double hi) const {
    auto it = obj_.find(key);
    if (it == obj_.end()) return fallback;
    if (!it->is_number()) Fail(std::string("field '") + key + "' must be a number");
    return std::clamp(it->get<double>(), lo, hi);
}

int RecipeReader::Int(const char* key, int fallback, int lo, int hi) const {
    auto it = obj_.find(key);
    if (it == obj_.end()) return fallback;
    if (!it->is_number()) Fail(std::string("field '") + key + "' must be a number");
    // Clamping as a double before the cast keeps a huge number from overflowing int. The fraction
    // is then cut off, so 2.9 reads as 2.
    const double v = std::clamp(it->get<double>(), double(lo), double(hi));
    return int(v);
}

bool RecipeReader::Bool(const char* key, bool fallback) const {
    auto it = obj_.find(key);
    if (it == obj_.end()) return fallback;
    if (!it->is_boolean()) Fail(std::string("field '") + key + "' must be true or false");
    return it->get<bool>();
}

std::string RecipeReader::Str(const char* key, const std::string& fallback) const {
    auto it = obj_.find(key);
    if (it == obj_.end()) return fallback;
    if (!it->is_string()) Fail(std::string("field '") + key + "' must be a string");
    return it->get<std::string>();
}

const nlohmann::json& RecipeReader::Object(const char* key) const {
    // Static, because the function returns a reference that must stay valid after the call;
    // callers test it with is_null().
    static const nlohmann::json kNull;
    auto it = obj_.find(key);
    if (it == obj_.end()) return kNull;
    if (!it->is_object()) Fail(std::string("field '") + key + "' must be an object");
    return *it;
}

const nlohmann::json& RecipeReader::Array(const char* key) const {
    static const nlohmann::json kNull;
    auto it = obj_.find(key);
    if (it == obj_.end()) return kNull;
    if (!it->is_array()) Fail(std::string("field '") + key + "' must be an array");
    return *it;
}

void RecipeReader::OnlyKnown(std::initializer_list<const char*> known) const {
    for (auto it = obj_.begin(); it != obj_.end(); ++it) {
        const std::string& k = it.key();
        // Skipping these keys lets a recipe carry notes without failing the check.
        if (!k.empty() && k[0] == '_') continue;
        const bool ok = std::any_of(known.begin(), known.end(), [&](const char* n) { return k == n; });
        if (!ok) Fail("unknown field '" + k + "'");
    }
}

}  // namespace gp
