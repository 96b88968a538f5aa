#pragma once

namespace tf {

/// Channels from 0 to 1, not premultiplied. The default is transparent black.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color hex(unsigned rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffu) / 255.0f; };
        return {channel(16), channel(8), channel(0), 1.0f};
    }
    /// An opaque colour; all three values run from 0 to 1.
    static Color hsv(float hue, float saturation, float value);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool opaque() const { return a == 1.0f; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

namespace colors {
inline constexpr Color clear{};
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
} // namespace colors

} // namespace tf
