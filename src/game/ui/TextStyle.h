#pragma once
// A font family and a size for one language.
#include <string>

namespace gp {
class Fields;
}

namespace game {

struct TextStyle {
    std::string font;
    int size = 30;

    void Describe(gp::Fields& f);
};

}  // namespace game
