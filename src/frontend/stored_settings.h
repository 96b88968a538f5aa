#pragma once

#include "engine/render/display.h"

#include <optional>
#include <string_view>

namespace tf {

class Game;
class Preferences;

/// A whole-number setting in the preference store. A stored value outside its range counts as absent.
struct StoredNumber {
    std::string_view key;
    int lowest;
    int highest;
    int fallback;
    int step = 1;

    std::optional<int> stored(const Preferences& prefs) const;
    int read(const Preferences& prefs) const { return stored(prefs).value_or(fallback); }
    /// Reads it, and writes the fallback where nothing usable was stored.
    int settle(Preferences& prefs) const;
    /// Stores, and returns, the value that many steps on from `from`, kept within the range.
    int stepFrom(Preferences& prefs, int from, int steps) const;
    /// For a switch.
    void flip(Preferences& prefs) const;
};

namespace stored {
inline constexpr StoredNumber volume{"volume", 0, 100, 100, 10};
inline constexpr StoredNumber sfx{"sfx", 0, 100, 100, 10};
inline constexpr StoredNumber health{"health", 100, 1000, 100, 100};
inline constexpr StoredNumber worldSize{"worldSize", 2, 200, 13};
inline constexpr StoredNumber vsync{"vsync", 0, 1, 1};
inline constexpr StoredNumber antiAliasing{"aA", 0, 8, 2};
inline constexpr StoredNumber fullScreen{"fullScreen", 0, 1, 1};
inline constexpr StoredNumber showFPS{"showFPS", 0, 1, 0};
} // namespace stored

/// The frame rates that can be chosen while vertical sync is off.
inline constexpr int frameCaps[] = {15, 30, 60};
/// In place of a cap: whatever rate the display has by default.
inline constexpr int noFrameCap = -1;

/// Makes the display what the store says, and fills in the defaults that the store lacks. Every control
/// stores its own setting and then calls this, so none can undo another's.
void applyDisplaySettings(Game& game);
/// Each of these stores, applies and saves.
void chooseResolution(Game& game, PixelSize resolution);
void chooseFrameCap(Game& game, int cap);
void chooseDisplaySetting(Game& game, const StoredNumber& setting, int value);

/// Copies the two volumes from the store into SyncData.
void applyVolumes(Game& game);
void stepVolume(Game& game, const StoredNumber& setting, int steps);

} // namespace tf
