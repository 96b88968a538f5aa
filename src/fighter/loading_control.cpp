/*
 * Drives a fighter by writing keys straight to its receivers, with no message in between. The
 * start picks a side at random, and each update then draws a number that may make it jump or turn.
 */
#include "fighter/loading_control.h"

#include "engine/core/random.h"
#include "shared/key_flags.h"

namespace tf {

void LoadingControl::start() {
    receivers_ = KeyReceivers::of(object());
    walk(random().oneIn(2));
}

void LoadingControl::update(float) {
    constexpr int whims = 50;
    constexpr int jump = 10;
    constexpr int turn = 20;
    constexpr int turnToo = 30;
    if (posing) return halt();
    const int whim = random().range(0, whims);
    if (whim == jump) SetKey(keyFlags::jump, true);
    // Right of x = 0 it walks left and otherwise right, so a turn always leads back to the middle.
    if (whim == turn || whim == turnToo) walk(object().position().x > 0.0f);
}

void LoadingControl::halt() {
    for (const auto key : {keyFlags::left, keyFlags::right}) SetKey(key, false);
}

void LoadingControl::walk(bool left) {
    SetKey(keyFlags::left, left);
    SetKey(keyFlags::right, !left);
}

} // namespace tf
