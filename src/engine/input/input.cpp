/*
 * Collects events as they are fed in and, when a frame begins, swaps them in and works out from
 * them which keys and buttons are held, pressed or released.
 */
#include "engine/input/input.h"

#include <utility>

namespace tf {

void Input::feedButton(MouseButton button, bool down, Vec2 position) {
    using Kind = PointerEvent::Kind;
    next_.buttons.push_back({button, down});
    if (button == MouseButton::left)
        feed(PointerEvent{PointerEvent::mouse, down ? Kind::down : Kind::up, position});
}

void Input::beginFrame() {
    current_ = std::exchange(next_, {});
    pressed_.reset();
    released_.reset();
    // Repeats are skipped, or a key held down would count as pressed again and again.
    for (const KeyEvent& event : current_.keys)
        if (!event.repeat && event.key != Key::None) set(index(event.key), event.down);
    for (const ButtonEvent& event : current_.buttons) set(index(event.button), event.down);
    if (!current_.pointers.empty()) pointer_ = current_.pointers.back().position;
}

// A key that goes down and up within one frame ends up both pressed and released, though not held,
// so a quick tap is not lost.
void Input::set(std::size_t which, bool down) {
    held_[which] = down;
    (down ? pressed_ : released_).set(which);
}

} // namespace tf
