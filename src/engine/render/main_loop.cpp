#include "engine/render/main_loop.h"

#include "engine/core/log.h"
#include "engine/game.h"
#include "engine/render/art.h"
#include "engine/render/art/svg.h"
#include "engine/render/renderer.h"
#include "engine/render/window/event_pump.h"
#include "engine/render/window/frame_pacer.h"
#include "engine/render/window/window.h"

#include <thread>

namespace tf {
namespace {

constexpr int iconSide = 128;

class MainLoop final {
public:
    MainLoop(Game& game, const std::string& title) : game_(game), window_(Window::Kind::onScreen, title) {
        window_.setIcon(game.art().picture(Sprite("icon")).rasterise(iconSide, iconSide));
    }

    void run() {
        auto lastStart = FramePacer::Clock::now();
        FramePacer pacer(lastStart);
        while (!game_.quitting()) {
            const auto start = FramePacer::Clock::now();
            events_.pump();
            followDisplay();
            game_.frame(std::chrono::duration<float>(start - lastStart).count(), [this] { show(); });
            lastStart = start;
            std::this_thread::sleep_until(
                pacer.nextFrame(FramePacer::Clock::now(), game_.display().frameRate()));
        }
    }

private:
    /// Passes on changes only, so that a window which the player has resized is left alone.
    void followDisplay() {
        Display& display = game_.display();
        if (const auto mode = std::pair(display.resolution(), display.fullScreen()); mode != mode_) {
            display.fullScreen() ? window_.fillScreen() : window_.resize(display.resolution());
            mode_ = mode;
        }
        if (display.verticalSync != verticalSync_) window_.setVerticalSync(display.verticalSync);
        verticalSync_ = display.verticalSync;
        display.setScreenSize(window_.screenPixels());
        display.fitWindow(window_.pixels());
    }

    /// The window appears with the first scene, already in the mode that the scene restored. A minimised
    /// window is not drawn, since nobody sees it and drawing is most of a frame's work.
    void show() {
        if (game_.scene().name().empty()) return;
        followDisplay();
        window_.reveal();
        if (const bool away = window_.putAway(); away != putAway_) {
            if (away)
                log::debug("The window is put away: drawing nothing");
            else
                log::debug("The window is back: drawing again");
            putAway_ = away;
        }
        if (putAway_) return;
        renderer_.drawToWindow(window_.pixels());
        window_.present();
    }

    Game& game_;
    Window window_;
    Renderer renderer_{game_};
    EventPump events_{game_, window_};
    std::optional<std::pair<PixelSize, bool>> mode_;
    std::optional<bool> verticalSync_;
    bool putAway_ = false;
};

} // namespace

void playInWindow(Game& game, const std::string& title) {
    MainLoop(game, title).run();
}

} // namespace tf
