/*
 * Opens an installed font in two libraries, measures text with one and draws glyphs with the
 * other. Measurements come back in ems, independent of size, while drawing takes a size in pixels.
 * Glyph numbers from `glyphOf` serve both, since both read the same file. Drawing sets the size on
 * the shared face, so calls to `rasterise` on one typeface must not overlap.
 */
#include "engine/render/art/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace tf {
namespace {

constexpr std::array fontFolders = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::filesystem::path findFont(std::string_view file) {
    // The first folder that holds the file wins.
    for (const std::filesystem::path folder : fontFolders)
        if (exists(folder / file)) return folder / file;
    throw std::runtime_error("The font " + std::string(file) + " is not installed");
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 fixedPoint(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

GlyphBitmap toGlyphBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint8_t value = coverage.buffer[y * coverage.pitch + x];
            // Coverage goes into all four channels, which makes white already multiplied by its
            // alpha.
            bitmap.at(x, y) = {value, value, value, value};
        }
    return {std::move(bitmap), glyph.left, glyph.top};
}

} // namespace

/// FreeType draws the glyphs; HarfBuzz measures them, since FreeType cannot read OpenType kerning.
struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* metrics = nullptr;

    // A HarfBuzz font is scaled to the face's units per em unless told otherwise, so 550 units in
    // a face of 1000 are 0.55 em.
    float ems(hb_position_t units) const { return static_cast<float>(units) / face->units_per_EM; }

    // The stroker must go before the library it came from. Closing the library also frees the
    // face, which therefore has no call of its own.
    ~Handles() {
        hb_font_destroy(metrics);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Typeface::Typeface(std::string_view file) : handles_(std::make_unique<Handles>()) {
    const std::filesystem::path path = findFont(file);
    // FreeType returns 0 for success, and `||` stops at the first failure, so no call gets a
    // library that was not made. On a throw, `handles_` releases what was opened.
    if (FT_Init_FreeType(&handles_->library) ||
        FT_New_Face(handles_->library, path.c_str(), 0, &handles_->face) ||
        FT_Stroker_New(handles_->library, &handles_->stroker))
        throw std::runtime_error("Cannot read the font " + path.string());

    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    handles_->metrics = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so these only give
    // up the local ones.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

std::uint32_t Typeface::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's sign for a missing character.
    return hb_font_get_nominal_glyph(handles_->metrics, character, &glyph) ? glyph : 0;
}

float Typeface::advance(std::uint32_t glyph) const {
    return handles_->ems(hb_font_get_glyph_h_advance(handles_->metrics, glyph));
}

float Typeface::kerning(char32_t first, char32_t second) {
    // The order of the pair is part of the key, so "AV" and "VA" are measured apart. Widening
    // before the shift keeps the first character's bits.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew) entry->second = measureKerning(first, second);
    return entry->second;
}

float Typeface::measureKerning(char32_t first, char32_t second) const {
    const std::array<hb_codepoint_t, 2> pair = {first, second};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->metrics, buffer.get(), nullptr, 0);
    // A pair that shaping joins into one glyph is still drawn as two, unkerned.
    if (hb_buffer_get_length(buffer.get()) != pair.size()) return 0;
    // Kerning shows up as a change in the first glyph's advance: 550 units after shaping against
    // 600 alone, at 1000 per em, gives -0.05.
    return handles_->ems(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance) -
           advance(glyphOf(first));
}

float Typeface::capHeight() const {
    hb_glyph_extents_t extents{};
    // The bearing of a flat-topped capital is its height above the baseline.
    hb_font_get_glyph_extents(handles_->metrics, glyphOf(U'H'), &extents);
    return handles_->ems(extents.y_bearing);
}

GlyphBitmap Typeface::rasterise(std::uint32_t glyph, float pixelSize, float outline) {
    FT_Face face = handles_->face;
    FT_Glyph shape = nullptr;
    // Zero resolutions mean 72 dpi, where a point is one pixel. The glyph must load as an outline,
    // not as an embedded bitmap, for the stroker to work on it. A failure gives an empty result.
    if (FT_Set_Char_Size(face, 0, fixedPoint(pixelSize), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &shape))
        return {};
    if (outline > 0) {
        FT_Stroker_Set(handles_->stroker, fixedPoint(outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the shape with its outer border and frees the old one. The result is a solid
        // glyph grown by `outline` pixels on each side, not a hollow ring.
        FT_Glyph_StrokeBorder(&shape, handles_->stroker, false, true);
    }
    GlyphBitmap result;
    // On success the bitmap glyph replaces the outline in `shape`, and only then is the cast
    // valid. On failure `shape` is still the outline, so the one release below fits both cases.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true))
        result = toGlyphBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return result;
}

} // namespace tf
