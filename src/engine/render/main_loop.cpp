/*
 * Repeats one round until the game quits: take the window's events, run a frame that shows the
 * window through a callback, then sleep until the time that the pacer gives.
 */
#include "engine/render/main_loop.h"

#include "engine/game.h"
#include "engine/render/game_window.h"
#include "engine/render/window/frame_pacer.h"

#include <thread>

namespace tf {

void playInWindow(Game& game, const std::string& title) {
    GameWindow window(game, title);
    auto lastStart = FramePacer::Clock::now();
    FramePacer pacer(lastStart);
    while (!game.quitting()) {
        const auto start = FramePacer::Clock::now();
        window.takeEvents();
        // Time is measured from start to start, so the last round's drawing and sleep count as
        // elapsed.
        game.frame(std::chrono::duration<float>(start - lastStart).count(), [&] { window.show(); });
        lastStart = start;
        std::this_thread::sleep_until(pacer.nextFrame(FramePacer::Clock::now(), game.display().frameRate()));
    }
}

} // namespace tf
