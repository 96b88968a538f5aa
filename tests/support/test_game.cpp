/*
 * Runs a whole game with time and input that the caller supplies. Each frame goes through
 * stepSlowly, which moves the wall clock before the game runs, so that the game reads the new time
 * within that frame. Input methods only feed events, and the caller steps the game afterwards.
 */
#include "support/test_game.h"

#include "content/content.h"
#include "engine/render/offscreen_renderer.h"

#include <unistd.h>

#include <cmath>

namespace tf {
namespace {

/// The games of one process find each other, and none of a test that runs beside it.
std::uint16_t ownDiscoveryPort() {
    // Gives a port from 12000 to 31999: process 45678 leaves 5678 and gets 17678.
    constexpr int firstPort = 12000;
    constexpr int portCount = 20000;
    return static_cast<std::uint16_t>(firstPort + getpid() % portCount);
}

} // namespace

GameSetup TestGame::isolated(std::uint64_t seed) {
    GameSetup setup{.assetFolder = TUMBLEFIRE_ASSETS, .seed = seed};
    setup.settings.discoveryPort = ownDiscoveryPort();
    return setup;
}

GameSetup TestGame::onOwnWallClock(GameSetup setup, const double& wallSeconds) {
    // The lambda keeps a reference, so the number has to outlive the game. wallSeconds_ is
    // declared before game_ and is therefore destroyed after it.
    setup.wallClock = [&wallSeconds] { return wallSeconds; };
    return setup;
}

TestGame::TestGame(Content content, GameSetup setup) : game_(onOwnWallClock(std::move(setup), wallSeconds_)) {
    if (content == Content::tumblefire) installContent(game_);
}

// Defined here because the header only declares OffscreenRenderer, and the unique_ptr needs the
// whole type to delete it.
TestGame::~TestGame() = default;

void TestGame::step(int frames) {
    for (int i = 0; i < frames; ++i) stepSlowly(frameLength);
}

void TestGame::stepSlowly(float seconds) {
    wallSeconds_ += seconds;
    game_.frame(seconds, show_);
}

void TestGame::run(float seconds) {
    step(static_cast<int>(std::lround(seconds / frameLength)));
}

bool TestGame::runUntil(const std::function<bool()>& condition, float seconds) {
    // The deadline is on the game's own clock, so a wait is measured in game time and not in
    // frames.
    const double deadline = game_.clock().now() + seconds;
    while (!condition()) {
        if (game_.clock().now() >= deadline) return false;
        step();
    }
    return true;
}

void TestGame::movePointer(Vec2 position) {
    mouse_ = position;
    game_.input().feed(PointerEvent{.position = position});
}

void TestGame::setButton(MouseButton button, bool down) {
    if (game_.input().held(button) != down) game_.input().feedButton(button, down, mouse_);
}

void TestGame::tap(Key key) {
    hold(key);
    release(key);
}

OffscreenRenderer& TestGame::renderer() {
    if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(game_);
    return *renderer_;
}

void TestGame::saveFrame(const std::string& file) {
    renderer().capture().savePng(file);
}

} // namespace tf
