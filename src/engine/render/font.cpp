/*
 * Turns UTF-8 text into a row of placed glyphs, from which width, fitting and wrapping are
 * derived. Each character is decoded, looked up in a table that remembers its face and its advance
 * at an em of 1, scaled to the font's size and set after the glyph before it. Faces are loaded
 * when first needed. The row is one shared buffer that each layout overwrites, so it has to be
 * read before the next measuring call.
 */
#include "engine/render/font.h"

#include "engine/render/art/typeface.h"

#include <algorithm>
#include <bit>

namespace tf {
namespace {

/// In the order of FontWeight, then the face for every character that those lack.
constexpr std::array fontFiles = {"opentype/league-spartan/LeagueSpartan-SemiBold.otf",
                                  "opentype/league-spartan/LeagueSpartan-Bold.otf",
                                  "truetype/dejavu/DejaVuSans-Bold.ttf"};
// Weights serve as indices into the files, so a further weight would move this.
constexpr std::size_t fallbackFace = 2;
/// The fallback's letters are larger for their em.
constexpr float fallbackScale = 0.85f;
constexpr float lineSpacing = 1.15f;
/// Keeps rounding from breaking a line in a box that was measured to fit it.
constexpr float fitTolerance = 1.0001f;
constexpr char32_t replacementCharacter = 0xFFFD;

/// Reads the character at `offset` and moves past it.
char32_t decodeUtf8(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    // The lead byte keeps its low bits and each further byte adds six: 0xC3 0xA9 gives 3, then 3
    // << 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays unread, so that decoding resumes with it.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    return character;
}

} // namespace

// Defined here because destroying the faces needs the complete Typeface, which the header only
// declares.
Fonts::Fonts() = default;
Fonts::~Fonts() = default;

float Fonts::width(std::string_view line, Font font) {
    const auto& glyphs = layOut(line, font);
    return glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance;
}

float Fonts::capHeight(Font font) {
    return typeface(static_cast<std::size_t>(font.weight)).capHeight() * font.size;
}

float Fonts::lineHeight(Font font) {
    return font.size * lineSpacing;
}

std::size_t Fonts::fitting(std::string_view line, Font font, float maxWidth) {
    // The first glyph to overrun marks the cut, which is 0 if even the first character is too
    // wide.
    for (const PlacedGlyph& glyph : layOut(line, font))
        if (glyph.x + glyph.advance > maxWidth * fitTolerance) return glyph.offset;
    return line.size();
}

std::vector<std::string_view> Fonts::wrap(std::string_view text, Font font, float maxWidth) {
    // An empty text gives one empty line, and a text ending in a line break gives an empty last
    // one.
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t length = lineLength(text.substr(0, text.find('\n')), font, maxWidth);
        lines.push_back(text.substr(0, length));
        if (length == text.size()) return lines;
        // The separator belongs to neither line, while a cut inside a word must drop nothing.
        const bool endsAtSeparator = text[length] == '\n' || text[length] == ' ';
        text.remove_prefix(length + (endsAtSeparator ? 1 : 0));
    }
}

/// At least one character, so that wrapping always gets to the end.
std::size_t Fonts::lineLength(std::string_view paragraph, Font font, float maxWidth) {
    std::size_t length = fitting(paragraph, font, maxWidth);
    if (length == paragraph.size()) return length;
    // The search includes the byte at the cut itself, so a word that ends exactly there stays
    // whole: "ab cd" cut at 2 gives "ab".
    if (const std::size_t space = paragraph.rfind(' ', length); space != std::string_view::npos) return space;
    if (length == 0) decodeUtf8(paragraph, length);
    return length;
}

const std::vector<PlacedGlyph>& Fonts::layOut(std::string_view line, Font font) {
    line_.clear();
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < line.size();) {
        const std::size_t start = offset;
        // Control characters, such as a tab, are laid out as spaces.
        const char32_t character = std::max(decodeUtf8(line, offset), U' ');
        PlacedGlyph glyph = glyphFor(character, font);
        glyph.offset = start;
        if (!line_.empty()) {
            const PlacedGlyph& before = line_.back();
            // Kerning is looked up within one face, so a pair that spans two faces gets none.
            const float kerning = before.face == glyph.face ? glyph.face->kerning(previous, character) : 0;
            glyph.x = before.x + before.advance + kerning * glyph.size;
        }
        line_.push_back(glyph);
        previous = character;
    }
    return line_;
}

PlacedGlyph Fonts::glyphFor(char32_t character, Font font) {
    const FoundGlyph& found = find(character, font.weight);
    // At a size of 32, a fallback glyph gets an em of 27.2.
    const float size = font.size * found.scale;
    return {.face = found.face, .glyph = found.glyph, .size = size, .advance = found.advance * size};
}

Fonts::FoundGlyph Fonts::find(char32_t character, FontWeight weight) {
    // The character fills the key's upper half and the weight its lower, so no two pairs collide.
    const auto [entry, isNew] =
        found_.try_emplace(std::uint64_t{character} << 32 | static_cast<std::uint64_t>(weight));
    if (!isNew) return entry->second;
    const auto from = [character](Typeface& face, float scale) {
        const std::uint32_t glyph = face.glyphOf(character);
        return FoundGlyph{.face = &face, .glyph = glyph, .scale = scale, .advance = face.advance(glyph)};
    };
    // Glyph 0 stands for a missing character in a face. The fallback's answer is kept even if it
    // is 0 too.
    const FoundGlyph own = from(typeface(static_cast<std::size_t>(weight)), 1);
    return entry->second = own.glyph != 0 ? own : from(typeface(fallbackFace), fallbackScale);
}

Typeface& Fonts::typeface(std::size_t index) {
    if (!typefaces_[index]) typefaces_[index] = std::make_unique<Typeface>(fontFiles[index]);
    return *typefaces_[index];
}

} // namespace tf
