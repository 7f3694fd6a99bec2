/*
 * Simulates the particles of one effect. Play starts a cycle with a burst, Update moves and ages
 * the particles, removes the dead and emits new ones, and both create particles through Emit,
 * which keeps to maxParticles. SizeOf and ColorOf work out the look from a particle's age without
 * changing it.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/SortingLayers.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Device.h"

namespace gp {

void ParticleSystem::Describe(Fields& f) {
    f.Asset("sprite", sprite, AssetKind::Sprite);
    f("playOnAwake", playOnAwake);
    f("looping", looping);
    f("duration", duration);
    f("burst", burst);
    f("emissionRate", emissionRate);
    f("maxParticles", maxParticles);
    f("lifetime", lifetime);
    f("speed", speed);
    f("angle", angle);
    f("spread", spread);
    f("gravity", gravity);
    f("startSize", startSize);
    f("endSize", endSize);
    f("spinSpeed", spinSpeed);
    f("startColor", startColor);
    f("endColor", endColor);
    f("colors", colors);
    f("sortingLayer", sortingLayer);
    f("sortingOrder", sortingOrder);
    f("destroyWhenDone", destroyWhenDone);
    if (f.loading() && f.context() && !SortingLayers::Has(sortingLayer))
        f.context()->Error("sortingLayer", "unknown sorting layer \"" + sortingLayer + "\"");
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Seeded once only: a later Play draws on from where the sequence stands instead of repeating
    // the first burst.
    if (!seeded_) {
        random_.Seed(std::hash<std::string>{}(object().Path()));
        seeded_ = true;
    }
    playing_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    Emit(QualityBurst());
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

int ParticleSystem::QualityBurst() const {
    if (burst <= 0) return 0;
    // A burst of 12 at a share of 0.5 gives 6; a burst of 1 at 0.25 rounds to 0 and is raised to
    // 1.
    return std::max(1, static_cast<int>(std::lround(burst * Device::ParticleShare())));
}

void ParticleSystem::Emit(int count) {
    // Emit may be called directly before any Play, so it seeds as well.
    if (!seeded_) {
        random_.Seed(std::hash<std::string>{}(object().Path()));
        seeded_ = true;
    }
    Vec2 origin = object().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        // The spread is centred on the angle: 90 with a spread of 60 gives directions from 60 to
        // 120 degrees, turned into radians here.
        float a = (angle + random_.Range(-spread * 0.5f, spread * 0.5f)) * 3.14159265f / 180.0f;
        float v = random_.Range(speed.x, speed.y);
        p.velocity = {std::cos(a) * v, std::sin(a) * v};
        // The floor keeps life above zero, as SizeOf and ColorOf divide by it.
        p.life = std::max(0.01f, random_.Range(lifetime.x, lifetime.y));
        p.size = random_.Range(startSize.x, startSize.y);
        p.spin = random_.Range(spinSpeed.x, spinSpeed.y);
        p.rotation = spinSpeed.x != 0 || spinSpeed.y != 0 ? random_.Range(0.0f, 360.0f) : 0.0f;
        p.tint = colors.empty()
                     ? startColor
                     : colors[static_cast<size_t>(random_.Range(0, static_cast<int>(colors.size()) - 1))];
        particles_.push_back(p);
    }
}

void ParticleSystem::Update(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles in the same update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (playing_) {
        cycleTime_ += dt;
        if (emissionRate > 0) {
            // The fraction is carried between frames, or low rates would emit nothing: at rate 10,
            // full share and 0.016 s a frame adds 0.16, so the seventh reaches 1.12, emits one and
            // keeps 0.12.
            emitCarry_ += emissionRate * Device::ParticleShare() * dt;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ = 0;
                Emit(QualityBurst());
            } else {
                playing_ = false;
            }
        }
    }
    // Tested after emission, so a looping effect with no living particles is still playing and is
    // kept.
    if (destroyWhenDone && !IsAlive()) world().Destroy(&object());
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = p.life > 0 ? std::min(1.0f, p.age / p.life) : 1.0f;
    // endSize is a factor, not a size: 0.2 with endSize 0.5 is 0.15 at half its life.
    return p.size * Lerp(1.0f, endSize, t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = p.life > 0 ? std::min(1.0f, p.age / p.life) : 1.0f;
    Color end = endColor;
    // The end colour is a multiplier of the particle's own tint, so a list of colours fades out.
    Color from = p.tint;
    Color to{from.r * end.r, from.g * end.g, from.b * end.b, from.a * end.a};
    return Lerp(from, to, t);
}

}  // namespace gp
