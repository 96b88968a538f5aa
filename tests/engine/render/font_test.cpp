/*
 * Checks wrapping, kerning, glyph fallback and repair of broken UTF-8, with room for lines
 * measured by the same font that wraps them.
 */
#include "engine/render/font.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

using testing::ElementsAre;

TEST(Fonts, WrapsAtSpacesAndLineEndsAndOnlyThenInsideWords) {
    Fonts fonts;
    const float room = fonts.width("one two", {});
    EXPECT_THAT(fonts.wrap("one two one\n\ntwo", {}, room), ElementsAre("one two", "one", "", "two"));
    EXPECT_THAT(fonts.wrap("жжжжж", {}, fonts.width("жж", {})), ElementsAre("жж", "жж", "ж"));
    // Without room a line still takes one character, and the two-byte ñ stays whole.
    EXPECT_THAT(fonts.wrap("añ", {}, 0), ElementsAre("a", "ñ"));
    EXPECT_THAT(fonts.wrap("", {}, room), ElementsAre(""));
}

TEST(Fonts, KernsFallsBackAndSurvivesBrokenText) {
    Fonts fonts;
    EXPECT_LT(fonts.width("AV", {}), fonts.width("A", {}) + fonts.width("V", {}) - 1);
    for (const PlacedGlyph& glyph : fonts.layOut("aЖ★", {})) EXPECT_NE(glyph.glyph, 0u);
    // FF and 80 become one U+FFFD apiece; the cut-off sequence E2 98 becomes a single one.
    EXPECT_FLOAT_EQ(fonts.width("a\xFF\x80z\xE2\x98", {}), fonts.width("a\uFFFD\uFFFDz\uFFFD", {}));
}

} // namespace
} // namespace tf
