#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tf {

class Typeface;

enum class FontWeight { semibold, bold };

struct Font {
    /// The em, in whatever unit the caller measures in. All measures scale with it exactly.
    float size = 32;
    FontWeight weight = FontWeight::bold;

    bool operator==(const Font&) const = default;
};

/// One glyph of a line of text, in the unit of the font's size.
struct PlacedGlyph {
    Typeface* face = nullptr;
    std::uint32_t glyph = 0;
    /// The em of `face`, which differs from the font's size where a fallback face stands in.
    float size = 0;
    float x = 0;
    float advance = 0;
    /// Where its character begins in the text.
    std::size_t offset = 0;
};

/// Measures and breaks UTF-8 text, without a window. Bytes that are not UTF-8 show as a replacement mark.
class Fonts final {
public:
    Fonts();
    ~Fonts();

    /// Of one line.
    float width(std::string_view line, Font font);
    /// From the baseline to the top of a capital letter. Text looks centred when this span is.
    float capHeight(Font font);
    /// From one baseline to the next.
    static float lineHeight(Font font);

    /// How many bytes of the line's start fit the width. Never splits a character.
    std::size_t fitting(std::string_view line, Font font, float maxWidth);
    /// Breaks at "\n", at spaces, and inside a word that is too long by itself. The lines are views of
    /// `text`.
    std::vector<std::string_view> wrap(std::string_view text, Font font, float maxWidth);

    /// One glyph for each character. Valid until the next call of any function here.
    const std::vector<PlacedGlyph>& layOut(std::string_view line, Font font);

private:
    /// What a character shows as in a weight, at an em of 1.
    struct FoundGlyph {
        Typeface* face;
        std::uint32_t glyph;
        float scale;
        float advance;
    };

    Typeface& typeface(std::size_t index);
    FoundGlyph find(char32_t character, FontWeight weight);
    PlacedGlyph glyphFor(char32_t character, Font font);
    std::size_t lineLength(std::string_view paragraph, Font font, float maxWidth);

    std::array<std::unique_ptr<Typeface>, 3> typefaces_;
    std::vector<PlacedGlyph> line_;
    /// Text is laid out anew every frame, and asking the faces for each character again costs much of it.
    std::unordered_map<std::uint64_t, FoundGlyph> found_;
};

} // namespace tf
