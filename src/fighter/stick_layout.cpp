/*
 * Keeps the place, scale and floating mode of the on-screen sticks in the preferences, and copies
 * scale and mode into the shared SyncData. Each layout's keys and member pointer let the same code
 * serve both sticks.
 */
#include "fighter/stick_layout.h"

#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace tf {
namespace {

constexpr std::string_view floatingKey = "fixedFloating";

} // namespace

bool StickLayout::restorePlace(RectTransform& ring) const {
    const Preferences& prefs = ring.prefs();
    // The x key alone tells whether a place is stored, so storePlace() has to write both.
    if (prefs.has(xKey)) ring.setOffset({prefs.getFloat(xKey), prefs.getFloat(yKey)});
    return prefs.has(xKey);
}

void StickLayout::storePlace(const RectTransform& ring) const {
    ring.prefs().setFloat(xKey, ring.offset().x);
    ring.prefs().setFloat(yKey, ring.offset().y);
}

float StickLayout::restoreScale(RectTransform& ring, float fallback) const {
    Preferences& prefs = ring.prefs();
    const float value = prefs.getFloat(scaleKey, fallback);
    if (prefs.has(scaleKey)) ring.object().setLocalScale({value, value, 1});
    // Writes the fallback on first use, so the next call finds a scale and applies it to the ring.
    prefs.setFloat(scaleKey, value);
    return ring.shared<SyncData>().*scale = value;
}

void StickLayout::setScale(RectTransform& ring, float value) const {
    ring.prefs().setFloat(scaleKey, value);
    // The value is stored first, so this call finds the key and resizes the ring.
    restoreScale(ring, value);
}

bool restoreFloating(const Component& user) {
    // Any stored number but 1 counts as off and is written back as 0.
    const bool floating = user.prefs().getInt(floatingKey) == 1;
    storeFloating(user, floating);
    return floating;
}

void storeFloating(const Component& user, bool floating) {
    user.prefs().setInt(floatingKey, floating ? 1 : 0);
    user.shared<SyncData>().fixedFloating = floating;
}

} // namespace tf
