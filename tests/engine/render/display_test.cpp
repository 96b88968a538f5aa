/*
 * Checks the frame size picked for a screen and the times at which frames may start.
 */
#include "engine/render/display.h"
#include "engine/render/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using namespace std::chrono_literals;

// The width leads and the height follows the screen: 1600 * 1080 / 2400 = 720. Sizes beyond the
// screen or below 480 wide are held there.
TEST(Display, AFullScreenFrameKeepsTheScreensShapeAndAUsableSize) {
    Display display;
    display.setScreenSize({2400, 1080});
    const auto sizeFor = [&](PixelSize resolution) {
        display.setResolution(resolution, true);
        return display.size();
    };
    EXPECT_EQ(sizeFor({1600, 900}), PixelSize(1600, 720));
    EXPECT_EQ(sizeFor({9999, 9999}), PixelSize(2400, 1080));
    EXPECT_EQ(sizeFor({-5, 0}), PixelSize(480, 216));
}

TEST(FramePacer, KeepsItsBeatThroughLateFramesButDoesNotRushAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.nextFrame(start + 3ms, 50), start + 20ms);
    // The beat at 40 ms has passed, so the frame starts at once, and the next keeps to 60.
    EXPECT_LE(pacer.nextFrame(start + 45ms, 50), start + 45ms);
    EXPECT_EQ(pacer.nextFrame(start + 48ms, 50), start + 60ms);
    // After the stall the beat starts anew from 1000 ms.
    pacer.nextFrame(start + 1000ms, 50);
    EXPECT_EQ(pacer.nextFrame(start + 1003ms, 50), start + 1020ms);
}

} // namespace
} // namespace tf
