#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace tf {

class Drawable;
class ParticleSystem;
class SpriteRenderer;

/// Shows that a piece is about to drop: it trembles, cracks open along its top and sheds dust, more and more
/// until it goes. Each peer shows it by itself, from the same timing that drops the piece there, so that a
/// fighter on it always has time to jump clear.
class FallWarning final : public Component {
public:
    /// How long a piece warns before it falls, when it can.
    static constexpr float lead = 2.0f;

    Sprite crack{"effects/crack"};
    /// How far in front of the piece's own pictures the cracks and dust are drawn.
    float nearer = 0;

    /// Warns for `duration` seconds, at the end of which the piece falls. Only the first call counts.
    void begin(float duration);
    /// The piece drops now: it stops shaking, and the fighters that stood on it learn what let them down.
    /// Only the first call counts.
    void dropped();
    bool warning() const { return begun_ && age_ < duration_; }

private:
    struct Shaken {
        Ref<Drawable> picture;
        Vec3 rest;
        Color color;
    };

    void lateUpdate(float dt) override;
    void collectShaken();
    void openCracks();
    void openCrack(Vec3 at);
    void shake(float strength);
    void tellStanders();

    std::vector<Shaken> shaken_;
    std::vector<Ref<SpriteRenderer>> cracks_;
    std::vector<Ref<ParticleSystem>> dust_;
    float age_ = 0;
    float duration_ = 0;
    bool begun_ = false;
    bool dropped_ = false;
};

} // namespace tf
