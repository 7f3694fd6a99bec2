#pragma once
// A colour shared by many renderers: changing it tints (or fades) every sprite that uses it at
// once, e.g. all the parts of one character figure.
#include <memory>

#include "platform/scene/Math.h"

namespace gp {

struct Material {
    Color color;
    static std::shared_ptr<Material> Make(Color c = {}) {
        auto m = std::make_shared<Material>();
        m->color = c;
        return m;
    }
};

}  // namespace gp
