/*
 * Tests how the on-screen sticks, the mouse and the keyboard end up as the fighter's control
 * flags, and how the stick settings page changes those sticks. The Controls tests feed fingers or
 * mouse buttons into the host's game, step the match and read the flags on the fighter's
 * PlayerControl. The StickPage tests click through the settings page, then read the saved
 * preferences, the preview rings and, in one case, the sticks of a match started afterwards. Input
 * takes effect only once the game steps, so each push is followed by a step or a run before its
 * check.
 */
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "fighter/control_settings.h"
#include "fighter/player_control.h"
#include "fighter/touch_controls.h"
#include "shared/names.h"
#include "support/test_match.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <array>

namespace tf {
namespace {

constexpr std::string_view moveStick = "PlayerUI/HUD/LeftJ";
constexpr std::string_view aimStick = "PlayerUI/HUD/RightJ";

// The path must name an object that is in the scene now, because the lookup result is used
// directly.
Ref<RectTransform> rectAt(TestGame& game, std::string_view path) {
    return game.scene().find(path)->get<RectTransform>();
}

class Controls : public testing::Test {
protected:
    Vec2 aimOffset() { return body.find(objects::aimPoint)->position() - body.position(); }
    // Takes the place as an offset from the fighter and turns it into a pixel through the main
    // camera, so a test can say "up and to the left of the fighter" wherever the camera stands.
    // The pointer moves first, then the button is fed at the same pixel.
    void mouse(MouseButton button, bool down, Vec3 fromFighter) {
        const Vec2 pixel = Camera::main(game.scene())->worldToScreen(body.position() + fromFighter);
        game.movePointer(pixel);
        game.game().input().feedButton(button, down, pixel);
    }

    // The order of these members matters: each is initialised from the one above it, the game from
    // the match, the fighter from the game and the control from the fighter.
    TestMatch match;
    TestGame& game = match.host();
    GameObject& body = localFighter(game);
    PlayerControl& control = *body.get<PlayerControl>();
};

TEST_F(Controls, TheMoveStickSteersWhileHeldAndLeavesTheKeysAloneAtRest) {
    match.run(1.5f);
    {
        Finger thumb(game, moveStick);
        thumb.push({-0.5f, -0.6f});
        match.step(2);
        EXPECT_TRUE(control.a && !control.d && !control.s);
        // Together the two pushes bracket the crouch: 0.6 down leaves s up and 0.9 down presses
        // it, while 0.2 sideways is already enough for d.
        thumb.push({0.2f, -0.9f});
        match.step(2);
        EXPECT_TRUE(!control.a && control.d && control.s);

        const float standing = body.position().y;
        thumb.push({0.1f, 0.9f});
        EXPECT_TRUE(match.runUntil([&] { return body.position().y > standing + 8; }, 2));
    }
    match.step(2);
    EXPECT_FALSE(control.a || control.d || control.s);

    // With the thumb lifted, the resting stick must not clear what the keyboard sets; ten steps
    // give it the chance to do so.
    game.hold(Key::A);
    match.step(10);
    EXPECT_TRUE(control.a);
}

TEST_F(Controls, TheAimStickAimsAndAtItsEdgeFiresOrGrapples) {
    Finger thumb(game, aimStick);
    thumb.push({-0.5f, 0});
    match.step(2);
    // Half a push moves the aim point 37.5 to the left but triggers nothing; firing starts only
    // near the edge, as the full push below shows.
    EXPECT_NEAR(aimOffset().x, -37.5f, 1);
    EXPECT_FALSE(control.lClick || control.rClick);

    thumb.push({0, 1});
    match.step(2);
    EXPECT_TRUE(control.lClick && !control.rClick);

    // The thumb stays at the edge during this click, so the same push must change from firing to
    // grappling without being made again.
    click(game, "PlayerUI/HUD/Grapple");
    match.step();
    EXPECT_TRUE(!control.lClick && control.rClick);
    EXPECT_TRUE(showsText(game, "GRAPPLE"));
}

TEST_F(Controls, TheTouchControlsHideUntilTheFirstFingerWhichTheyAlreadyFeel) {
    const std::array touchOnly = {"LeftJ/Ring", "RightJ/Ring", "Grapple", "Pickup"};
    const auto shown = [&](const char* control) {
        return visible(game, "PlayerUI/HUD/" + std::string(control));
    };
    match.run(1.5f);
    for (const char* control : touchOnly) EXPECT_FALSE(shown(control)) << control;
    // A hidden ring still has its place in the layout, so the mouse can be aimed at the exact spot
    // where the stick would take a press.
    const Vec2 ring = rectAt(game, std::string(moveStick) + "/Ring")->frame().area.centre();
    game.game().input().feedButton(MouseButton::left, true, ring);
    match.step(2);
    EXPECT_TRUE(control.lClick && !control.a && !control.d) << "the mouse fires over a hidden stick";
    // The button is let go and given time to settle, so that the finger below is the only thing
    // pressed.
    game.game().input().feedButton(MouseButton::left, false, ring);
    match.run(0.2f);

    // This one finger has two jobs: it brings the touch controls into view and already steers with
    // the push it makes.
    Finger thumb(game, moveStick);
    thumb.push({1, 0});
    match.step(2);
    EXPECT_TRUE(control.d) << "the first touch walks";
    for (const char* control : touchOnly) EXPECT_TRUE(shown(control)) << control;
}

TEST_F(Controls, TheMouseWorksTheAimStickFromAnywhereOverTheArena) {
    match.run(1);
    mouse(MouseButton::left, true, {-20, 20, 0});
    // Press and release are both fed before the next step, so the game gets them in the same frame
    // and must still register a shot.
    mouse(MouseButton::left, false, {-20, 20, 0});
    match.step(2);
    EXPECT_TRUE(control.lClick) << "a click within one frame";
    // Equal distances left and up, (-20, 20), lie at 135 degrees.
    EXPECT_NEAR(angleOf(aimOffset()), 135, 3);
    match.run(0.2f);
    EXPECT_FALSE(control.lClick);

    mouse(MouseButton::right, true, {20, 10, 0});
    match.step(2);
    EXPECT_TRUE(control.rClick && !control.lClick);
    mouse(MouseButton::right, false, {20, 10, 0});
    match.step(2);
    EXPECT_FALSE(control.rClick || control.lClick);
    EXPECT_FALSE(game.scene().find(aimStick)->get<ActionJoystick>()->grappling)
        << "the switch is thrown back";
}

TEST(StickPage, WhatIsChosenThereIsWhatAMatchHas) {
    Party party(0);
    TestGame& game = party.host();
    click(game, "Canvas/Minor/Settings");
    click(game, "Canvas/SettingsMinor/Sticks");
    // Twelve presses up are expected to end at 2.5 for the aim stick, and the single press down
    // after them at 1.4 for the move stick.
    for (int press = 0; press < 12; ++press) click(game, "Canvas/Sticks/Box/Body/AimSize/Up");
    click(game, "Canvas/Sticks/Box/Body/MoveSize/Down");
    click(game, "Canvas/Sticks/Box/Body/Type");
    EXPECT_FLOAT_EQ(game.game().prefs().getFloat("scaleGun"), 2.5f);
    EXPECT_TRUE(showsText(game, "1.4") && showsText(game, "Floating"));

    const std::string preview = "Canvas/Sticks/MovePreview/Ring";
    // Grabs the ring where it is now and pulls it 5000 pixels right, far beyond the window. The
    // position is read before the finger lifts, since the return value is worked out before the
    // finger is destroyed.
    const auto dragFarRight = [&] {
        Finger finger(game, rectAt(game, preview)->screenPosition());
        finger.drag({5000, 40});
        game.step(2);
        return rectAt(game, preview)->screenPosition();
    };
    const Vec2 home = rectAt(game, preview)->screenPosition();
    EXPECT_EQ(dragFarRight(), home) << "locked outside the edit mode";
    click(game, "Canvas/Sticks/Box/Body/Move");
    const Vec2 chosen = dragFarRight();
    const float panelLeft = rectAt(game, "Canvas/Sticks/Box")->frame().area.min.x;
    // The position is the ring's middle, so half its width is taken off to make its right edge
    // meet the panel's left edge.
    EXPECT_NEAR(chosen.x, panelLeft - rectAt(game, preview)->frame().area.size().x / 2, 0.5f)
        << "as far right as it goes without lying on the panel";

    ASSERT_TRUE(party.connect() && party.startMatch());
    party.run(2);
    // The match must place its real ring where the preview was left and scale the other stick as
    // saved.
    EXPECT_LT(glm::distance(rectAt(game, "LeftJ/Ring")->screenPosition(), chosen), 0.5f);
    EXPECT_FLOAT_EQ(game.scene().find("RightJ/Ring")->localScale().x, 2.5f);
    Finger thumb(game, Vec2(100, 400));
    thumb.drag({80, 0});
    party.step(2);
    EXPECT_TRUE(localFighter(game).get<PlayerControl>()->d) << "a floating stick comes to the thumb";
}

// A stick dropped on the settings panel moves beside it, so that it covers none of the panel's labels.
TEST(StickPage, AStickDroppedOnThePanelLeavesItsLabelsClear) {
    TestGame game;
    click(game, "Canvas/Minor/Settings");
    click(game, "Canvas/SettingsMinor/Sticks");
    click(game, "Canvas/Sticks/Box/Body/Move");
    const Rect panel = rectAt(game, "Canvas/Sticks/Box")->frame().area;
    for (const std::string stick : {"MovePreview", "AimPreview"}) {
        const std::string ring = "Canvas/Sticks/" + stick + "/Ring";
        {
            Finger finger(game, rectAt(game, ring)->screenPosition());
            // Dragging by the difference between the two points leaves the ring in the middle of
            // the panel, the hardest spot to move it away from.
            finger.drag(panel.centre() - rectAt(game, ring)->screenPosition());
            game.step(2);
        }
        // The ring moves aside once the finger has lifted, so one more round of steps must pass
        // before its place is read.
        game.step(2);
        const Rect dropped = rectAt(game, ring)->frame().area;
        // Two rectangles are apart as soon as one lies fully to one side of the other, so a single
        // true comparison is enough. The half pixel lets the edges touch in spite of rounding.
        const bool apart = dropped.max.x <= panel.min.x + 0.5f || dropped.min.x >= panel.max.x - 0.5f ||
                           dropped.max.y <= panel.min.y + 0.5f || dropped.min.y >= panel.max.y - 0.5f;
        EXPECT_TRUE(apart) << stick;
    }
}

// A reset goes back to what a new profile starts with, and the hint speaks of the type that is shown.
TEST(StickPage, ResetGivesANewProfilesLayoutAndTheHintFollowsTheType) {
    TestGame game;
    click(game, "Canvas/Minor/Settings");
    click(game, "Canvas/SettingsMinor/Sticks");
    EXPECT_TRUE(showsText(game, ControlSettings::fixedHint));
    click(game, "Canvas/Sticks/Box/Body/Type");
    EXPECT_TRUE(showsText(game, ControlSettings::floatingHint));
    EXPECT_FALSE(showsText(game, ControlSettings::fixedHint));
    // Both sizes and the type are changed first, so that the reset has something to undo in each.
    for (int press = 0; press < 3; ++press) click(game, "Canvas/Sticks/Box/Body/MoveSize/Down");
    click(game, "Canvas/Sticks/Box/Body/AimSize/Up");

    click(game, "Canvas/Sticks/Box/Body/Reset");
    for (const char* key : {"scaleMove", "scaleGun"})
        EXPECT_FLOAT_EQ(game.game().prefs().getFloat(key), ControlSettings::firstScale) << key;
    // The saved value and the ring on the page are checked separately, since a reset could restore
    // one and leave the other as it was.
    EXPECT_FLOAT_EQ(rectAt(game, "Canvas/Sticks/MovePreview/Ring")->object().localScale().x,
                    ControlSettings::firstScale);
    EXPECT_TRUE(showsText(game, "Fixed") && showsText(game, ControlSettings::fixedHint));
    EXPECT_FALSE(showsText(game, ControlSettings::floatingHint));
}

} // namespace
} // namespace tf
