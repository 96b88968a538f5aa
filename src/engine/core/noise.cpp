/*
 * Shifts Perlin noise from around -1..1 to 0..1, clamping any overshoot.
 */
#include "engine/core/noise.h"

#include <glm/gtc/noise.hpp>

namespace tf {

float perlinNoise(float x, float y) {
    return glm::clamp(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)), 0.0f, 1.0f);
}

} // namespace tf
