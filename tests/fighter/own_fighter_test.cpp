/*
 * Checks how players recognise their own fighter on their own screen: by draw order, outline, name
 * tag, rope, view and the marker over a heap. Host and client each show both fighters, so the
 * tests compare a fighter in its owner's game with a copy in the other's. The heap test piles up
 * bots instead and places them by hand in each frame.
 */
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "fighter/colour_setter_ai.h"
#include "fighter/player_control.h"
#include "fighter/render_grapple.h"
#include "fighter/sync_name.h"
#include "support/combatant.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tf {
namespace {

/// Two players whose fighters stand side by side, closer than their name tags are wide.
class OwnFighter : public testing::Test {
protected:
    OwnFighter() {
        keepMatchGoing(match);
        host.standAt(200);
        guest.standAt(206);
        match.run(5);
    }

    // The lowest and highest draw order among the body's pictures. The body must have at least
    // one, as minmax needs a range that is not empty.
    static std::pair<int, int> ordersOf(const GameObject& body) {
        const auto pictures = body.allBelow<SpriteRenderer>();
        const auto [low, high] =
            std::ranges::minmax(pictures, {}, [](const auto& picture) { return picture->order; });
        return {low->order, high->order};
    }
    // The outline object is also there on the other player's fighter, so being enabled is what
    // counts, not being found.
    static bool outlined(const GameObject& body) {
        return body.find("Outline")->get<SilhouetteRenderer>()->enabled();
    }
    /// How strongly each peer shows its own player's name tag, and the other's.
    static std::pair<float, float> tagsOn(TestGame& peer) {
        std::pair<float, float> strengths;
        // Tags are found through the scene and matched by their parent. With two fighters, the one
        // that is not the peer's own must be the other's.
        peer.scene().forEachRunning<SyncName>([&](const SyncName& tag) {
            const bool own = tag.parent == Ref(localFighter(peer));
            (own ? strengths.first : strengths.second) = tag.text->material.strength;
        });
        return strengths;
    }

    // Declared before the two combatants, which are built from its games.
    TestMatch match{{.clients = 1}};
    Combatant host{match, match.host()};
    Combatant guest{match, match.client(0)};
};

TEST_F(OwnFighter, EachPeerDrawsItsOwnFighterOverTheOtherWithAnOutlineAndItsTagOverTheOthers) {
    for (const auto& [own, other] : {std::pair{host, guest}, {guest, host}}) {
        TestGame& peer = own.game();
        const GameObject& theirs = *copyOn(peer, other.body());
        // The lowest picture of one's own lies above the highest of the other, so no limb of the
        // other can slip in between.
        EXPECT_GT(ordersOf(own.body()).first, ordersOf(theirs).second);
        EXPECT_TRUE(outlined(own.body()) && !outlined(theirs));
        const auto [ownTag, otherTag] = tagsOn(peer);
        EXPECT_EQ(ownTag, 1);
        EXPECT_EQ(otherTag, 0) << "a tag that would overlap fades";
    }

    // At 200 and 240 the fighters are 40 apart instead of 6, which leaves room for both tags.
    guest.standAt(240);
    match.run(1);
    for (TestGame& peer : match.games()) EXPECT_EQ(tagsOn(peer), std::pair(1.0f, 1.0f)) << "apart, both show";

    host.setHealth(0);
    match.run(0.5f);
    EXPECT_FALSE(outlined(host.body())) << "the outline goes with its fighter's life";
}

TEST_F(OwnFighter, ItsRopeHasALookOfItsOwnOnItsDeviceAndTheFightersColourElsewhere) {
    pointAt(host.game(), host.body().position() + Vec3{10, 30, 0});
    match.run(0.1f);
    host.game().setButton(MouseButton::right, true);
    match.run(0.2f);
    // Each peer has a rope object of its own for the same throw, so the looks can differ between
    // them.
    const auto ropeOn = [](TestGame& peer) { return peer.scene().first<renderGrapple>(); };
    ASSERT_TRUE(ropeOn(host.game()) && ropeOn(guest.game()));
    const Color bodyColour = host.body().get<ColourSetterAI>()->m_NewColor;
    const renderGrapple& own = *ropeOn(host.game());
    EXPECT_NE(own.color, bodyColour);
    EXPECT_GT(own.lineRenderer->outline, ropeOn(guest.game())->lineRenderer->outline);
    EXPECT_EQ(ropeOn(guest.game())->color, bodyColour) << "another peer shows the thrower's colour";
    host.game().setButton(MouseButton::right, false);
}

TEST_F(OwnFighter, TheViewKeepsItsFighterWellInsideItHoweverFastItGoes) {
    const Camera& camera = *Camera::main(host.game().scene());
    // The second move is a jump of 170 units, and the view gets just two steps to follow it.
    for (const float x : {-80.0f, 90.0f}) {
        host.standAt(x);
        match.step(2);
        const View view = camera.view();
        // The distance from the centre as a share of the frame: 0 is the middle and 0.5 the edge,
        // so a limit of 0.4 keeps a tenth of the frame free on each side.
        const Vec2 offCentre =
            (view.toScreen(host.body().position()) - view.frameSize * 0.5f) / view.frameSize;
        EXPECT_LT(std::abs(offCentre.x), 0.4f) << x;
        EXPECT_LT(std::abs(offCentre.y), 0.4f) << x;
    }
}

TEST(OwnFighterInAHeap, IsMarkedInItsColourAboveTheHeapWithItsTagAboveThat) {
    // The high health keeps the fighters alive through the long time spent in the heap.
    TestMatch match({.clients = 1, .bots = 3, .health = 10000});
    keepMatchGoing(match);
    TestGame& game = match.host();
    GameObject& own = localFighter(game);
    const auto bots = game.scene().all<BaseControl>();
    ASSERT_EQ(bots.size(), 3u);
    match.run(5);
    const SpriteRenderer& marker = *game.scene().find("Heap Marker")->get<SpriteRenderer>();
    Ref<SyncName> ownTag;
    for (const Ref<SyncName>& tag : game.scene().all<SyncName>())
        if (tag->parent == Ref(own)) ownTag = tag;
    ASSERT_TRUE(ownTag);
    const SyncName& tag = *ownTag;

    // Three bots piled onto the fighter, then one of them thrown clear for long enough that the mark goes.
    const Vec3 piled[] = {{-3, 0, 0}, {3, 0, 0}, {0, 6, 0}};
    // First all three bots are on the fighter. Then the third stands 60 units away, and 60 frames
    // pass instead of 5, because the marker does not go at once.
    for (const std::size_t onTop : {3u, 2u}) {
        SCOPED_TRACE(onTop);
        const int frames = onTop < 3 ? 60 : 5;
        for (int frame = 0; frame < frames; ++frame) {
            // Placed anew before each step, since the physics would otherwise push the pile apart.
            for (std::size_t i = 0; i < bots.size(); ++i)
                bots[i]->object().setPosition(own.position() + (i < onTop ? piled[i] : Vec3{60, 0, 0}));
            match.step();
        }
        // The marker and the tag go where the bodies are drawn.
        const Vec3 ownAt = own.drawnPose().position;
        // Starts from the fighter itself, so a bot below it cannot lower the top. With all three
        // bots the top is about 6 above it, from the third offset.
        float heapTop = ownAt.y;
        for (std::size_t i = 0; i < onTop; ++i)
            heapTop = std::max(heapTop, bots[i]->object().drawnPose().position.y);
        const Vec3 tagAt = tag.object().position();
        if (onTop < 3) {
            EXPECT_FALSE(marker.enabled());
            EXPECT_NEAR(tagAt.y, ownAt.y + 10, 0.5f) << "the tag is back over the fighter";
            continue;
        }
        ASSERT_TRUE(marker.enabled());
        EXPECT_EQ(marker.color, own.get<ColourSetterAI>()->m_NewColor);
        const Vec3 markerAt = marker.object().position();
        EXPECT_NEAR(markerAt.x, ownAt.x, 0.5f);
        EXPECT_GT(markerAt.y, heapTop + 4) << "above every head in the heap";
        EXPECT_GT(tag.text->object().position().y, markerAt.y + 2) << "the name clear of the marker";
    }
}

} // namespace
} // namespace tf
