/*
 * Converts hue, saturation and value with one formula for all three channels.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace tf {

Color Color::hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // At hue 0 red has sector 5, which clamps to 0 and leaves the full value.
        const float sector = std::fmod(offset + hue * 6.0f, 6.0f);
        return value * (1.0f - saturation * std::clamp(std::min(sector, 4.0f - sector), 0.0f, 1.0f));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

} // namespace tf
