#pragma once

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <string_view>

namespace tf {

class Art;
class DrawList;
class RasterCaches;
struct Mesh;
struct Placement;

struct SpriteStyle {
    Color color = colors::white;
    /// Draws only this part, where it lies in the whole: (0, 0) is the bottom left corner, (1, 1) the top
    /// right.
    Rect part{{0, 0}, {1, 1}};
    /// Only the greys take the colour.
    bool keepAccents = false;
    /// Adds light to what lies behind instead of covering it.
    bool additive = false;
    /// Fills the picture's shape with the colour alone.
    bool flat = false;

    static SpriteStyle of(const Material& material, Color color) {
        return {.color = material.shade(color),
                .keepAccents = material.keepAccents,
                .additive = material.additive};
    }
};

/// The margins of a picture that nine-slicing does not stretch, in the picture's own units.
struct SliceBorders {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Sizes in pixels. The outline and the shadow fade with the text's colour.
struct TextStyle {
    Font font;
    Color color = colors::white;
    float outline = 0;
    Color outlineColor = Color::hex(0x1c1a22);
    /// No shadow while this is zero.
    Vec2 shadowOffset{0, 0};
    Color shadowColor{0, 0, 0, 0.4f};
};

/// Draws into the frame, later things on top. Positions are in pixels from the bottom left corner, y up.
class Painter final {
public:
    Painter(DrawList& list, RasterCaches& caches, Art& art, Fonts& fonts);

    Vec2 frameSize() const;

    /// Nothing is drawn outside it. Changing it costs no draw call.
    Rect clip() const;
    void setClip(const Rect& clip);
    bool shows(const Rect& bounds) const;

    void rectangle(const Rect& area, Color color);
    /// Stretches the picture over the area, turned anticlockwise about the area's centre. An area whose `min`
    /// exceeds its `max` mirrors it.
    void sprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style = {}, float angle = 0);
    void sprite(const Sprite& sprite, const Placement& placement, const SpriteStyle& style);
    /// Stretches only the picture's middle. The borders are drawn at `scale` pixels per unit, or smaller if
    /// the area has no room for them.
    void nineSlice(const Sprite& sprite, const Rect& area, const SliceBorders& borders, float scale,
                   Color color);
    void line(Vec2 from, Vec2 to, float width, const SpriteStyle& style);
    /// `pictureArea` is how much of the mesh's plane the whole picture would cover. Accents are not kept.
    void mesh(const Mesh& mesh, const Placement& placement, const Sprite& sprite, float pictureArea,
              const SpriteStyle& style);
    /// One line of UTF-8, starting at the left end of its baseline.
    void text(std::string_view line, Vec2 start, const TextStyle& style);

private:
    void glyphs(const std::vector<PlacedGlyph>& line, Vec2 start, float outline, Color color);

    DrawList& list_;
    RasterCaches& caches_;
    Art& art_;
    Fonts& fonts_;
};

} // namespace tf
