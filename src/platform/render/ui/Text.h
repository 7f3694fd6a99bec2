#pragma once
// A text in its rectangle: a font family (content/fonts.json), a size in canvas units, a
// colour, an anchor (which corner, edge or the centre of the rectangle it sits against),
// wrapping at the rectangle's width, and line spacing. Thai and Latin may share a line.
// Texts do not catch taps unless raycastTarget is set (a label on a button lets the button
// have the tap).
#include <array>
#include <string>

#include "platform/render/ui/Graphic.h"
#include "platform/scene/Fields.h"

namespace gp {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

class Text : public Graphic {
    GP_COMPONENT(Text)
  public:
    Text() { raycastTarget = false; }
    std::string text;
    std::string font;  // family name; "" = the default family
    float fontSize = 32;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;

    void Describe(Fields& f) override;
    void SetText(const std::string& t) { text = t; }
};

}  // namespace gp
