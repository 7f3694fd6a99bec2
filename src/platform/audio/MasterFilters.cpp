/*
 * Turns the optional "filters" list into plain specs, validating one entry at a time and keeping
 * the recipe's order, while the caller builds the Biquads.
 */
#include "platform/audio/MasterFilters.h"

#include "platform/audio/Biquad.h"
#include "platform/audio/RecipeReader.h"

namespace gp {

std::vector<FilterSpec> ReadMasterFilters(RecipeReader& r, const std::string& where) {
    std::vector<FilterSpec> filters;
    const auto& list = r.Array("filters");
    if (list.is_null()) return filters;
    if (list.size() > 8) r.Fail("at most 8 filters");
    for (size_t i = 0; i < list.size(); ++i) {
        // The index goes into the path so that an error names the entry, for example
        // "track.filters[2]" for the third one.
        RecipeReader e(list[i], where + ".filters[" + std::to_string(i) + "]");
        e.OnlyKnown({"type", "freq", "q", "gain"});
        Biquad::Type type;
        const std::string name = e.Str("type", "lowpass");
        if (!Biquad::ParseType(name, type)) e.Fail("unknown filter type '" + name + "'");
        filters.push_back({int(type), e.Num("freq", 1000, 10, 20000), e.Num("q", 0.707, 0.05, 60),
                           e.Num("gain", 0, -48, 48)});
    }
    return filters;
}

}  // namespace gp
