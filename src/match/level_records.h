#pragma once

#include <optional>

namespace tf {

class Preferences;

/// The best share of health, in percent from 0 to 100, with which the campaign level `chunkID` (counted from
/// 0) was won. Nothing when it was not, and also for a record that no play can have left: one for a level
/// that does not exist, or for one beyond the first level that has never been won.
std::optional<float> levelRecord(const Preferences& prefs, int chunkID, int levelCount);

} // namespace tf
