#pragma once
// How deeply a JSON text nests its objects and lists, found by one pass over the bytes without
// building anything. Readers of JSON from files check it first: the record, scene and template
// readers walk their trees recursively, and a file nested tens of thousands of levels deep (an
// accident or a prank) would otherwise run them out of stack.
#include <cstddef>
#include <string_view>

namespace gp {

// The deepest nesting of '{' and '[' outside strings ("{}" is 1, "[[1]]" is 2). Stops counting
// early, returning limit + 1, as soon as the text goes deeper than `limit`.
inline int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return limit + 1;
        } else if (c == '}' || c == ']') {
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

// The nesting every content and state file of the game stays far below.
inline constexpr int kMaxJsonDepth = 64;

}  // namespace gp
