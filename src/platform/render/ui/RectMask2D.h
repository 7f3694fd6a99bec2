#pragma once
// Clips everything drawn below it to its own rectangle (taken on screen as the box around its
// corners, so meant for unrotated views such as scrolled lists); what is clipped away cannot be
// tapped either.
#include "platform/scene/Component.h"

namespace gp {

class RectMask2D : public Component {
    GP_COMPONENT(RectMask2D)
  public:
    void Describe(Fields& f) override {}
};

}  // namespace gp
