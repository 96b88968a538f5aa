#pragma once

namespace tf {

/// Smooth gradient noise from 0 to 1. It is 0.5 at every whole-number point.
float perlinNoise(float x, float y);

} // namespace tf
