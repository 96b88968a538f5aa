#pragma once

#include "engine/core/math.h"
#include "shared/sync_data.h"

#include <string_view>

namespace tf {

class Component;
class RectTransform;

/// Where the size and place of one on-screen stick are kept.
struct StickLayout {
    std::string_view xKey;
    std::string_view yKey;
    std::string_view scaleKey;
    float SyncData::*scale;
    /// From its own bottom corner of the screen, in canvas units.
    Vec2 home;

    /// False, leaving the ring where it is, if no place is stored.
    bool restorePlace(RectTransform& ring) const;
    void storePlace(const RectTransform& ring) const;
    /// Stores the fallback, and leaves the ring as it is, if no scale is stored.
    float restoreScale(RectTransform& ring, float fallback) const;
    void setScale(RectTransform& ring, float value) const;
};

inline constexpr StickLayout moveStickLayout{
    "moveJX", "moveJY", "scaleMove", &SyncData::moveScale, {256, 256}};
inline constexpr StickLayout gunStickLayout{"gunJX", "gunJY", "scaleGun", &SyncData::gunScale, {-256, 256}};

/// Whether the sticks jump to wherever a thumb comes down.
bool restoreFloating(const Component& user);
void storeFloating(const Component& user, bool floating);

} // namespace tf
