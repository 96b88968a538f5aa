#include "engine/render/game_window.h"

#include "engine/core/log.h"
#include "engine/game.h"
#include "engine/render/art.h"
#include "engine/render/art/svg.h"

namespace tf {
namespace {

constexpr int iconSide = 128;

} // namespace

GameWindow::GameWindow(Game& game, const std::string& title, Window::Kind kind)
    : game_(game), window_(kind, title) {
    window_.setIcon(game.art().picture(Sprite("icon")).rasterise(iconSide, iconSide));
}

void GameWindow::takeEvents() {
    events_.pump();
    followDisplay();
}

/// The window appears with the first scene, already in the mode that the scene restored. A minimised window
/// is not drawn, since nobody sees it and drawing is most of a frame's work.
void GameWindow::show() {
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

/// Passes on changes only, so that a window which the player has resized is left alone.
void GameWindow::followDisplay() {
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

} // namespace tf
