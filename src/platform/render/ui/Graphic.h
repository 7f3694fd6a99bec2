#pragma once
// The shared part of drawn interface elements (images and texts): a colour and whether the
// element can be hit by a tap (raycastTarget). Needs a RectTransform on the same object.
#include "platform/scene/Component.h"
#include "platform/scene/Fadeable.h"
#include "platform/scene/Math.h"

namespace gp {

class RectTransform;

class Graphic : public Component, public Fadeable {
  public:
    Color color;
    bool raycastTarget = true;

    void Describe(Fields& f) override;
    float alpha() const override { return color.a; }
    void SetAlpha(float value) override { color.a = value; }
    RectTransform* rectTransform() const;
};

}  // namespace gp
