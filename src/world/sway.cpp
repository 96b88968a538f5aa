#include "world/sway.h"

#include "engine/scene/game_object.h"

#include <cmath>

namespace tf {

void Sway::start() {
    rest_ = object().localPosition();
    // Neighbours are out of step without a draw from the game's random source.
    phase_ = object().position().x;
}

void Sway::update(float dt) {
    phase_ = std::fmod(phase_ + 2 * pi * dt / period_, 2 * pi);
    object().setLocalPosition(rest_ + flat(reach_ * Vec2{std::sin(phase_), std::cos(phase_)}));
}

void Revolve::update(float dt) {
    object().setLocalAngle(object().localAngle() + speed_ * dt);
}

} // namespace tf
