/*
 * Runs three start-up passes over a canvas holding two texts and an icon: one hides widgets, one
 * replaces image materials and one swaps font weights. A tag exempts one text from the hiding but
 * not from the font swap.
 */
#include "content/ui/widgets.h"
#include "frontend/canvas_setup.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(CanvasSetup, StartUpPassesReachEveryWidgetButTheExempt) {
    TestGame game(TestGame::Content::none);
    GameObject& canvas = game.scene().create("Canvas");
    const Text& bold = addLabel(canvas, "Bold", whole, "", theme::title);
    const Text& plain = addLabel(canvas, "Plain", whole, "", theme::body);
    const Image& image = addIcon(canvas, whole, "star");
    plain.object().setTag(HideCanvas::exemptTag);

    GameObject& passes = game.scene().create("Passes");
    // The object is inactive while the passes are added, so their fields are filled in before
    // switching it on sets them to work.
    passes.setActive(false);
    passes.add<HideCanvas>();
    passes.add<ReplaceUIMat>().mat.additive = true;
    auto& swap = passes.add<convertfonts>();
    // The two pairs are opposites, bold to semibold and semibold to bold, so applying them one
    // after the other would undo the first.
    swap.oldfont1 = swap.newfont2 = FontWeight::bold;
    swap.oldfont2 = swap.newfont1 = FontWeight::semibold;
    passes.setActive(true);
    game.step();

    EXPECT_FALSE(bold.enabled() || image.enabled());
    EXPECT_TRUE(plain.enabled());
    EXPECT_TRUE(image.material.additive);
    EXPECT_EQ(bold.font.weight, FontWeight::semibold) << "a text is converted once, not there and back";
    EXPECT_EQ(plain.font.weight, FontWeight::bold);
}

} // namespace
} // namespace tf
