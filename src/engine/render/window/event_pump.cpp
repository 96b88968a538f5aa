/*
 * Drains SDL's event queue into the game's input, and turns a lost focus or a request to quit into
 * calls on the game itself. Mouse and finger positions both become a share of the window first and
 * then pixels of the frame, so the window and the frame may differ in size. The on-screen keyboard
 * is brought in line before the queue is read.
 */
#include "engine/render/window/event_pump.h"

#include "engine/game.h"
#include "engine/render/display.h"
#include "engine/render/window/window.h"

#include <SDL.h>

#include <optional>

namespace tf {
namespace {

// Further buttons, such as the side ones, give no value and are not passed on.
std::optional<MouseButton> mouseButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::left;
    case SDL_BUTTON_RIGHT: return MouseButton::right;
    case SDL_BUTTON_MIDDLE: return MouseButton::middle;
    default: return std::nullopt;
    }
}

} // namespace

void EventPump::pump() {
    showKeyboardWhileTyping();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
    Input& input = game_.input();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return feedKey(event);
    case SDL_TEXTINPUT: return input.feedText(event.text.text);
    case SDL_MOUSEMOTION:
        return input.feed(PointerEvent{.position = mouseToFrame(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return feedButton(event);
    case SDL_MOUSEWHEEL: return input.feedWheel(static_cast<float>(event.wheel.y));
    // Window::Video turns off SDL's conversion between touch and mouse events, so a touch is not
    // fed a second time as a mouse click.
    case SDL_FINGERDOWN: return feedFinger(event, PointerEvent::Kind::down);
    case SDL_FINGERMOTION: return feedFinger(event, PointerEvent::Kind::move);
    case SDL_FINGERUP: return feedFinger(event, PointerEvent::Kind::up);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game_.loseFocus();
        return;
    case SDL_APP_WILLENTERBACKGROUND: return game_.loseFocus();
    case SDL_QUIT: return game_.quit();
    default: return;
    }
}

void EventPump::feedKey(const SDL_Event& event) {
    const SDL_Scancode code = event.key.keysym.scancode;
    // SDL's scancodes follow the USB usage ids, so they can be looked up directly; only the back
    // key is singled out, to act as Escape.
    const Key key = code == SDL_SCANCODE_AC_BACK ? Key::Escape : keyWithUsageId(code);
    game_.input().feed(KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
}

void EventPump::feedButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // This comes before the button is looked up, so a press of an unmapped button takes the
    // keyboard too.
    if (down) window_.takeKeyboard();
    if (const auto button = mouseButton(event.button.button))
        game_.input().feedButton(*button, down, mouseToFrame(event.button.x, event.button.y));
}

void EventPump::feedFinger(const SDL_Event& event, PointerEvent::Kind kind) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Fingers on a touchpad move the mouse; they point at nothing themselves.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // SDL gives finger positions as shares of the window already, so they skip the division that
    // mouse positions need.
    game_.input().feed(PointerEvent{finger.fingerId, kind, toFrame({finger.x, finger.y})});
}

void EventPump::showKeyboardWhileTyping() const {
    const bool typing = game_.input().keysMuted();
    // SDL is called only when its state differs from the wanted one, not in every frame.
    if (!SDL_HasScreenKeyboardSupport() || typing == static_cast<bool>(SDL_IsTextInputActive())) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

Vec2 EventPump::mouseToFrame(int x, int y) const {
    // Half a point is added to aim at the middle of the point: x = 0 in a window 100 points wide
    // gives 0.005, not the very edge.
    return toFrame((Vec2(x, y) + 0.5f) / Vec2(window_.points()));
}

Vec2 EventPump::toFrame(Vec2 shareOfWindow) const {
    // The window counts y downwards and the frame upwards: a share of 0.25 from the top of a frame
    // 720 high becomes 0.75 * 720 = 540.
    return Vec2(shareOfWindow.x, 1 - shareOfWindow.y) * Vec2(game_.display().size());
}

} // namespace tf
