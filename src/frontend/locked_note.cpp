/*
 * Explains a locked control in two ways at once: the control's own padlock shakes, and the scene's
 * one note shows the reason, tied to the page that the control lies on.
 */
#include "frontend/locked_note.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/panels.h"

#include <cmath>
#include <numbers>

namespace tf {
namespace {

constexpr float shakeSeconds = 0.4f;
constexpr float shakesPerSecond = 12;
/// In canvas units.
constexpr float shakeWidth = 9;

} // namespace

void MenuNote::show(std::string line, Ref<Panel> page) {
    text->text = std::move(line);
    page_ = page;
    openPanel(object());
    // Each timer remembers its number. If a second line comes after 2 seconds, the first timer
    // finds a newer number at 3 and does nothing, and the note closes at 5.
    after(shownSeconds, [this, shown = ++shown_] {
        if (shown == shown_) close();
    });
}

void MenuNote::update(float) {
    if (page_ && !page_->isOpen()) close();
}

void MenuNote::close() {
    // Outdates the timer still running, which could otherwise cut a later line short.
    ++shown_;
    page_ = {};
    closePanel(object());
}

void LockedNote::Explain() {
    // Taken only at rest: a press in mid-shake would store a shifted place, and the padlock would
    // drift.
    if (shakeLeft_ <= 0) home_ = padlock->offset();
    shakeLeft_ = shakeSeconds;
    if (const auto note = scene().first<MenuNote>()) note->show(why, object().nearest<Panel>());
}

/// A fading sway to either side, which ends where it began.
void LockedNote::update(float dt) {
    if (shakeLeft_ <= 0) return;
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    const float turn = (shakeSeconds - shakeLeft_) * shakesPerSecond * 2 * std::numbers::pi_v<float>;
    padlock->setOffset(home_ + Vec2(shakeWidth * std::sin(turn) * shakeLeft_ / shakeSeconds, 0));
}

} // namespace tf
