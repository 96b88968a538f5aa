#pragma once

#include "engine/core/color.h"
#include "engine/render/font.h"
#include "engine/ui/text.h"

#include <string_view>

namespace tf {

/// A nine-slice picture.
struct PanelArt {
    std::string_view sprite;
    float border = 0;
};

struct TextLook {
    Font font;
    Color color;
    float outline = 0;
    float shadow = 0;
    Text::Align align = Text::Align::centre;
    bool wrap = false;

    constexpr TextLook sized(float size) const {
        return {{size, font.weight}, color, outline, shadow, align, wrap};
    }
    constexpr TextLook tinted(Color tint) const { return {font, tint, outline, shadow, align, wrap}; }
    constexpr TextLook left() const { return {font, color, outline, shadow, Text::Align::left, wrap}; }
    constexpr TextLook right() const { return {font, color, outline, shadow, Text::Align::right, wrap}; }
    constexpr TextLook wrapped() const { return {font, color, outline, shadow, align, true}; }
};

/// The one set of colours, type and spacing that every menu and the HUD share. Sizes are in canvas units.
namespace theme {

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color cream{1, 0.965f, 0.875f, 1};
inline constexpr Color ink{0.11f, 0.10f, 0.13f, 1};
inline constexpr Color muted{0.72f, 0.69f, 0.86f, 1};
inline constexpr Color gold{1, 0.82f, 0.24f, 1};
inline constexpr Color hollow{0.15f, 0.13f, 0.26f, 1};
/// Behind a dialog.
inline constexpr Color shade{0.06f, 0.05f, 0.12f, 0.55f};

/// Button colours: the main way forward, any other, yes, no or leave, and a quiet one.
inline constexpr Color orange{1, 0.58f, 0.12f, 1};
inline constexpr Color blue{0.24f, 0.66f, 1, 1};
inline constexpr Color green{0.38f, 0.82f, 0.29f, 1};
inline constexpr Color red{1, 0.33f, 0.34f, 1};
inline constexpr Color violet{0.50f, 0.44f, 0.80f, 1};
/// Dark enough for small cream text to stand out on it.
inline constexpr Color deepViolet{0.32f, 0.27f, 0.56f, 1};

inline constexpr PanelArt panel{"ui/panel", 44};
/// A dark hollow in a panel, for lists.
inline constexpr PanelArt well{"ui/well", 24};
inline constexpr PanelArt field{"ui/field", 24};
inline constexpr PanelArt slot{"ui/slot", 28};
inline constexpr PanelArt keycap{"ui/keycap", 20};
/// These are white, to be tinted.
inline constexpr PanelArt button{"ui/button", 32};
inline constexpr PanelArt card{"ui/card", 22};
inline constexpr PanelArt rounded{"ui/rounded", 18};
inline constexpr PanelArt frame{"ui/frame", 24};
inline constexpr PanelArt pill{"ui/pill", 7.5f};

/// The least size that still reads on the smallest window, where its capitals are 9 pixels tall.
inline constexpr float smallestText = 34;

inline constexpr TextLook title{{60, FontWeight::bold}, white, 4, 4};
inline constexpr TextLook heading{{42, FontWeight::bold}, gold};
/// Outlined, so that it reads on a button or over the arena.
inline constexpr TextLook label{{42, FontWeight::bold}, white, 3.5f, 3};
inline constexpr TextLook body{{38, FontWeight::semibold}, cream};
inline constexpr TextLook note{{smallestText, FontWeight::semibold}, muted};
/// On a light surface.
inline constexpr TextLook entry{{38, FontWeight::semibold}, ink};

inline constexpr float gap = 20;
/// Between a panel's edge and what it holds, and between the screen's edge and the widgets.
inline constexpr float margin = 40;
/// A thumb's worth.
inline constexpr float controlHeight = 92;

} // namespace theme
} // namespace tf
