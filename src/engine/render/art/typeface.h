#pragma once

#include "engine/render/art/bitmap.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace tf {

/// A glyph as white pixels. `left` and `top` place its corner relative to the pen on the baseline, y up.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// One installed font file. Measures are in ems and unhinted, so text keeps its shape at every size.
class Typeface final {
public:
    /// `file` is relative to the system's font folders. Throws if it is in none of them.
    explicit Typeface(std::string_view file);
    ~Typeface();

    /// 0 if the face lacks the character.
    std::uint32_t glyphOf(char32_t character) const;
    float advance(std::uint32_t glyph) const;
    /// What to add to the first character's advance when the second follows it.
    float kerning(char32_t first, char32_t second);
    float capHeight() const;

    /// With an `outline` in pixels, gives the glyph grown by that much all round.
    GlyphBitmap rasterise(std::uint32_t glyph, float pixelSize, float outline);

private:
    struct Handles;

    float measureKerning(char32_t first, char32_t second) const;

    std::unique_ptr<Handles> handles_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

} // namespace tf
