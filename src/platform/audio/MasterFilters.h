#pragma once
// The "filters" list shared by effect recipes and music tracks: up to eight biquad filters run
// over the finished mix.
#include <string>
#include <vector>

namespace gp {

class RecipeReader;

struct FilterSpec {
    int type;  // a Biquad::Type
    double freq, q, gainDb;
};

// Reads the recipe's "filters" list (none when absent); a bad entry fails the recipe.
std::vector<FilterSpec> ReadMasterFilters(RecipeReader& r, const std::string& where);

}  // namespace gp
