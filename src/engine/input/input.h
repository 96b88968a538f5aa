#pragma once

#include "engine/core/math.h"
#include "engine/input/key.h"

#include <bitset>
#include <cstdint>
#include <vector>

namespace tf {

enum class MouseButton { left, right, middle };

struct KeyEvent {
    Key key = Key::None;
    bool down = false;
    bool repeat = false; ///< Sent again because the key is held; only text fields care.
};

/// A finger, or the mouse with its left button. Positions are in pixels from the bottom left.
struct PointerEvent {
    using Id = std::int64_t;
    static constexpr Id mouse = -1;
    enum class Kind { down, move, up };

    Id id = mouse;
    Kind kind = Kind::move;
    Vec2 position{};
};

/// The keys and pointers as one frame sees them. What is fed in shows from the next frame on.
class Input final {
public:
    bool held(Key key) const { return !muted_ && held_[index(key)]; }
    bool pressed(Key key) const { return !muted_ && pressed_[index(key)]; }
    bool released(Key key) const { return released_[index(key)]; }
    bool held(MouseButton button) const { return held_[index(button)]; }
    bool pressed(MouseButton button) const { return pressed_[index(button)]; }
    bool released(MouseButton button) const { return released_[index(button)]; }
    /// Where the mouse, or the finger that moved last, is.
    Vec2 pointerPosition() const { return pointer_; }
    /// Positive when the wheel was turned forward in this frame.
    float wheel() const { return current_.wheel; }

    const std::vector<KeyEvent>& keyEvents() const { return current_.keys; }
    const std::vector<PointerEvent>& pointerEvents() const { return current_.pointers; }
    /// The UTF-8 text typed in this frame.
    const std::string& typedText() const { return current_.text; }
    /// While muted, keys count neither as held nor as pressed; their events still arrive. For text fields.
    void muteKeys(bool muted) { muted_ = muted; }
    bool keysMuted() const { return muted_; }

    void feed(KeyEvent event) { next_.keys.push_back(event); }
    void feed(PointerEvent event) { next_.pointers.push_back(event); }
    /// The left button also acts as a pointer.
    void feedButton(MouseButton button, bool down, Vec2 position);
    void feedWheel(float delta) { next_.wheel += delta; }
    void feedText(std::string_view text) { next_.text += text; }
    void beginFrame();

private:
    struct ButtonEvent {
        MouseButton button;
        bool down;
    };
    struct Events {
        std::vector<KeyEvent> keys;
        std::vector<ButtonEvent> buttons;
        std::vector<PointerEvent> pointers;
        std::string text;
        float wheel = 0.0f;
    };
    using Switches = std::bitset<keyCount + 3>;

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t index(MouseButton button) { return keyCount + static_cast<std::size_t>(button); }
    void set(std::size_t which, bool down);

    Events next_;
    Events current_;
    Switches held_;
    Switches pressed_;
    Switches released_;
    Vec2 pointer_{};
    bool muted_ = false;
};

} // namespace tf
