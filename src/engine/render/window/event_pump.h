#pragma once

#include "engine/input/input.h"

union SDL_Event;

namespace tf {

class Game;
class Window;

/// Hands the window's events to a game, with positions in the pixels of its frame.
class EventPump final {
public:
    EventPump(Game& game, Window& window) : game_(game), window_(window) {}

    /// Takes all that has happened since the last call.
    void pump();

private:
    void handle(const SDL_Event& event);
    void feedKey(const SDL_Event& event);
    void feedButton(const SDL_Event& event);
    void feedFinger(const SDL_Event& event, PointerEvent::Kind kind);
    void showKeyboardWhileTyping() const;
    Vec2 mouseToFrame(int x, int y) const;
    Vec2 toFrame(Vec2 shareOfWindow) const;

    Game& game_;
    Window& window_;
};

} // namespace tf
