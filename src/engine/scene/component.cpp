/*
 * Keeps a component's life in order: awake, then switched on and off as often as needed, then
 * destroyed. Changes to the enabled flag and retirement both go through refreshRunning(), which
 * compares the wanted state with the current one and calls the overrides. Removal, first frames
 * and routines are handed to the scene's own lists, and the services are reached through the
 * object's scene and its game.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/game.h"

namespace tf {
namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once after() has returned.
Routine delayed(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

} // namespace

std::string Component::typeName() const {
    return nameOf(typeid(*this));
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

void Component::remove() {
    scene().doomedComponents_.emplace_back(this);
}

void Component::run(Routine routine) {
    scene().routines_.start(*this, std::move(routine));
}

void Component::after(float delay, std::function<void()> action) {
    run(delayed(delay, std::move(action)));
}

void Component::refreshRunning() {
    // A disabled component is awoken too. The flag is set before the call, so an awake() that
    // changes the enabled state does not run again, nor does one that ended with a missing
    // reference.
    if (!awoken_ && !retired_ && object_->active()) {
        awoken_ = true;
        guarded([this] { awake(); });
    }
    // Worked out only after awake(), which may itself have changed the enabled state.
    const bool shouldRun = enabled_ && !retired_ && object_->active();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_ && !started_) scene().unstarted_.emplace_back(this);
    guarded([this] { running_ ? switchedOn() : switchedOff(); });
}

void Component::retire() {
    // A second call does nothing. Setting the flag first makes refreshRunning() switch the
    // component off before destroyed() runs, and keeps one that never awoke from awaking now.
    if (std::exchange(retired_, true)) return;
    refreshRunning();
    if (awoken_) guarded([this] { destroyed(); });
}

void Component::report(const MissingReference& fault) const {
    log::error("{} on \"{}\": {}", typeName(), object_->name(), fault.what());
}

Scene& Component::scene() const {
    return object_->scene();
}
Game& Component::game() const {
    return scene().game();
}
SharedState& Component::sharedState() const {
    return game().shared();
}
const Clock& Component::clock() const {
    return game().clock();
}
Physics& Component::physics() const {
    return game().physics();
}
Audio& Component::audio() const {
    return game().audio();
}
Random& Component::random() const {
    return game().random();
}
Display& Component::display() const {
    return game().display();
}
Network& Component::network() const {
    return game().network();
}
Preferences& Component::prefs() const {
    return game().prefs();
}
const Settings& Component::settings() const {
    return game().settings();
}
Input& Component::input() const {
    return game().input();
}

} // namespace tf
