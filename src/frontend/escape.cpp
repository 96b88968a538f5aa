#include "frontend/escape.h"

#include "engine/game.h"
#include "engine/net/network.h"
#include "frontend/panels.h"
#include "shared/names.h"

namespace tf {

void Escape::Esc() {
    askOn(*scene().find(objects::matchCanvas));
}

void Escape::update(float) {
    if (!input().pressed(Key::Escape)) return;
    if (const auto menu = scene().find(objects::menuCanvas))
        askOn(*menu);
    else
        Esc();
}

/// The new dialog takes the place of the last, so that they do not pile up.
void Escape::askOn(GameObject& canvas) {
    if (previous_) previous_->destroy();
    previous_ = scene().instantiate(escape, canvas);
    openPanel(*previous_);
}

void QuitGame::QuitGameMethod() {
    game().quit();
}

void QuitGame::Home() {
    network().stop();
}

} // namespace tf
