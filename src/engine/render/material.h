#pragma once

#include "engine/core/color.h"

#include <string_view>

namespace tf {

/// How something is shaded. Every renderer has its own copy.
struct Material {
    /// The names under which `strength` and `tint` can be set.
    static constexpr std::string_view effectSwitch = "Vector1_B173D9FB";
    static constexpr std::string_view mainColor = "_Color";

    /// Only the picture's greys take the tint; pixels with a clear hue keep their colour.
    bool keepAccents = false;
    /// Adds light to what lies behind instead of covering it.
    bool additive = false;
    /// 1 shows, 0 hides.
    float strength = 1;
    Color tint = colors::white;

    static constexpr Material invisible() { return {.strength = 0}; }
    bool operator==(const Material&) const = default;

    /// These throw MissingReference for a parameter that materials do not have.
    float getFloat(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);
    void setColor(std::string_view parameter, Color value);

    /// What a renderer's own colour becomes under this material.
    Color shade(Color color) const { return color * tint.withAlpha(tint.a * strength); }
};

} // namespace tf
