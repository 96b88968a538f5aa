#pragma once

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <vector>

namespace tf {

/// Throws out small sprites, which then move through the world by themselves and fade. They go with the
/// object.
class ParticleSystem final : public Drawable {
public:
    Sprite sprite{"effects/puff"};
    /// Each particle keeps the one that it was born with.
    Color startColor = colors::white;
    /// Particles in the first frame, and per second from then on.
    int burst = 0;
    float rate = 0;

    Span lifetime{0.4f, 0.7f};
    Span speed{4, 10};
    /// In degrees from the object's right, and how far to either side of that. An object whose forward axis
    /// has been turned into the x-y plane throws them along that axis instead.
    float direction = 90;
    float spread = 180;
    /// How far from the object a particle may be born.
    float radius = 0;
    float gravity = 0;
    /// The share of its speed that a particle loses per second.
    float drag = 0;

    /// The sprite's scale at birth, and the share of it that is left at the end.
    Span size{1, 1};
    float endSize = 1;
    /// In degrees per second.
    Span spin{0, 0};
    /// Points the sprite's right along its way instead of spinning it.
    bool alignToMotion = false;

    void emit(int count);
    std::size_t particleCount() const { return particles_.size(); }

    void draw(Painter& painter, const View& view, const Pose& pose) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void start() override { emit(burst); }
    void update(float dt) override;
    Particle bornAt(const Pose& pose) const;
    void move(Particle& particle, float dt) const;

    std::vector<Particle> particles_;
    float owed_ = 0;
};

} // namespace tf
