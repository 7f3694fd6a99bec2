#pragma once
// Turns a 32-bit float into the double with the shortest decimal text that reads back as the
// same float, so that JSON files show 0.9 rather than 0.8999999761581421.
#include <cstdio>
#include <cstdlib>

namespace gp {

// The shortest-text double equal to `value` once narrowed back to float.
inline double ShortestDouble(float value) {
    char text[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        double back = std::strtod(text, nullptr);
        if (static_cast<float>(back) == value) return back;
    }
    return static_cast<double>(value);
}

}  // namespace gp
