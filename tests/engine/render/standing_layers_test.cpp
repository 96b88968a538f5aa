/*
 * Guards the renderer's shortcut of reusing a picture for layers that have not changed. Both tests
 * bring a game into a settled state and hand a list of changes to expectAsDrawnInFull, which
 * compares the game's renderer with a second one on the same game. The changes build on one
 * another, since nothing is undone between them. A picture kept too long shows up as a difference
 * right after the change that should have discarded it.
 */
#include "engine/render/offscreen_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "match/loading_cover.h"
#include "shared/sync_data.h"
#include "support/party.h"
#include "support/ui_driver.h"
#include "world/arena_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace tf {
namespace {

constexpr int lastLevel = 20;
// An upper limit: standStill stops drawing as soon as vertices come from a picture.
constexpr int framesToStand = 5;

/// Each frame is drawn twice: by the game's renderer, which shows the layers that stood from a picture, and
/// by one that draws every frame in full. They must not differ by a single pixel.
class StandingLayers : public testing::Test {
protected:
    struct Change {
        const char* name;
        std::function<void(TestGame&)> make;
    };

    /// Draws the game until the renderer shows a part of the frame from its picture.
    static void standStill(TestGame& game) {
        // Nothing is stepped between these captures, so the game stays the same from one to the
        // next and its layers get the chance to stand.
        for (int frame = 0; frame < framesToStand && game.renderer().verticesFromPicture() == 0; ++frame)
            game.renderer().capture();
        ASSERT_GT(game.renderer().verticesFromPicture(), 0) << "nothing stood";
    }

    // For each change, the standing picture is first compared with a full drawing, then the change
    // is made and both are drawn again. The two full drawings must differ from each other, because
    // a change that leaves no visible trace would let a stale picture pass unnoticed.
    static void expectAsDrawnInFull(TestGame& game, const std::vector<Change>& changes) {
        OffscreenRenderer full(game.game());
        full.keepStandingLayers(false);
        for (const Change& change : changes) {
            // Needed before every change, not just the first: the previous one may have put the
            // renderer back to drawing in full, and then no picture would be under test.
            standStill(game);
            const Bitmap before = full.capture();
            EXPECT_TRUE(same(game.renderer().capture(), before)) << "standing, before " << change.name;
            change.make(game);
            const Bitmap after = full.capture();
            EXPECT_FALSE(same(after, before)) << change.name << " does not show";
            EXPECT_TRUE(same(game.renderer().capture(), after)) << change.name;
        }
    }

    // Picks by area, so that switching the widget off is sure to be seen. At least one graphic
    // must be placed. The reference stays good after the local list is gone, as it leads to the
    // graphic itself and not to the list's entry.
    static Graphic& largestShown(TestGame& game) {
        const std::vector<PlacedGraphic> shown = game.game().ui().placed();
        return *std::ranges::max_element(shown, {}, [](const PlacedGraphic& entry) {
                    const Vec2 size = entry.frame.area.size();
                    return size.x * size.y;
                })->graphic;
    }

    static bool same(const Bitmap& a, const Bitmap& b) { return a.pixels() == b.pixels(); }
    static void resize(TestGame& game) { game.game().display().fitWindow({1024, 768}); }
};

TEST_F(StandingLayers, TheMenuLooksAsIfDrawnInFullAfterEachChange) {
    TestGame game;
    game.run(1.0f);
    expectAsDrawnInFull(
        game, {
                  {"a widget switched off", [](TestGame& game) { largestShown(game).setEnabled(false); }},
                  {"a page opened", [](TestGame& game) { click(game, "Canvas/Minor/Profile"); }},
                  {"a resized window", resize},
                  {"a frame of play", [](TestGame& game) { game.step(); }},
                  {"the loading cover shown", [](TestGame& game) { showLoadingCover(game.scene(), true); }},
              });
}

TEST_F(StandingLayers, TheLastLevelLooksAsIfDrawnInFullAfterEachChange) {
    constexpr int bots = 2;
    Party party(0);
    party.connect();
    TestGame& game = party.host();
    SyncData& match = game.shared<SyncData>();
    match.isCampaign = true;
    match.chunkID = lastLevel;
    match.gameMode = game.shared<ArenaCatalogue>().levels.at(lastLevel).gameMode;
    match.numPlayers = bots;
    ASSERT_TRUE(party.startMatch());
    party.run(2.0f);
    // The first pass finds the greatest z, starting from minus infinity so that negative depths
    // count too. The second tints all sprites at that depth. Comparing floats exactly works here
    // because the value was copied from one of these same sprites.
    const auto backmost = [](TestGame& game) {
        float farthest = -std::numeric_limits<float>::infinity();
        for (const Ref<SpriteRenderer>& sprite : game.scene().all<SpriteRenderer>())
            farthest = std::max(farthest, sprite->object().position().z);
        for (const Ref<SpriteRenderer>& sprite : game.scene().all<SpriteRenderer>())
            if (sprite->object().position().z == farthest) sprite->color = colors::red;
    };
    expectAsDrawnInFull(game, {
                                  {"the backdrop tinted", backmost},
                                  {"a resized window", resize},
                                  {"a frame of play", [&](TestGame&) { party.step(); }},
                              });
}

} // namespace
} // namespace tf
