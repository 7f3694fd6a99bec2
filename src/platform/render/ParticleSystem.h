#pragma once
// A small particle effect: a burst at start and/or a steady emission, each particle living a
// random time, leaving in a random direction within a spread at a random speed, pulled by
// gravity, its size and colour blending from start to end over its life. Particles live in
// world space (they stay where they were born when the emitter moves) and are drawn as one
// sprite each (a soft dot when no sprite is named), sorted like sprites. The random source is
// the effect's own, seeded from its place in the tree, so the game's random draws are not
// disturbed and a replay looks the same.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/system/Random.h"

namespace gp {

class ParticleSystem : public Component {
    GP_COMPONENT(ParticleSystem)
  public:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
        float size = 0.2f;
        float rotation = 0, spin = 0;
        Color tint;
    };

    std::string sprite;  // "" = a soft round dot
    bool playOnAwake = true;
    bool looping = false;
    float duration = 1.0f;   // seconds of emission per cycle
    int burst = 12;          // particles at the start of each cycle
    float emissionRate = 0;  // particles per second while emitting
    int maxParticles = 200;
    Vec2 lifetime{0.6f, 1.0f};     // seconds, min..max
    Vec2 speed{1.5f, 3.0f};        // world units per second, min..max
    float angle = 90;              // degrees, 0 = right, 90 = up
    float spread = 360;            // degrees around `angle`
    Vec2 gravity{0, -4};           // world units per second squared
    Vec2 startSize{0.12f, 0.25f};  // world units, min..max
    float endSize = 0.0f;          // times the start size at the end of life
    Vec2 spinSpeed{0, 0};          // degrees per second, min..max
    Color startColor;
    Color endColor{1, 1, 1, 0};
    std::vector<Color> colors;  // when given, each particle's start colour is picked from here
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool destroyWhenDone = false;  // removes its object once nothing is left to show

    void Describe(Fields& f) override;
    void Awake() override;
    void Update(float dt) override;

    void Play();
    void Stop();  // stops emitting; living particles finish
    void Clear();
    void Emit(int count);
    // The authored burst at the device's quality level (at least one when any is authored).
    int QualityBurst() const;
    bool isPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Size and colour of a particle now.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

  private:
    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool seeded_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace gp
