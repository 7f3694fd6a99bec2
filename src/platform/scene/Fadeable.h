#pragma once
// Something whose opacity can be faded: sprites, images, texts and canvas groups implement it so
// that the fade tween and animation clips can drive their alpha without knowing their type.
namespace gp {

class Fadeable {
  public:
    virtual ~Fadeable() = default;
    // Opacity from 0 (invisible) to 1 (opaque).
    virtual float alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
};

}  // namespace gp
