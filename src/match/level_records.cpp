/*
 * Reads a campaign level's stored record, provided that no earlier level lacks one.
 */
#include "match/level_records.h"

#include "engine/prefs/preferences.h"
#include "shared/pref_keys.h"

#include <algorithm>

namespace tf {
namespace {

constexpr float fullHealth = 100;

} // namespace

std::optional<float> levelRecord(const Preferences& prefs, int chunkID, int levelCount) {
    if (chunkID < 0 || chunkID >= levelCount) return std::nullopt;
    // For `chunkID` 2, the keys of levels 0, 1 and 2 must all exist.
    for (int level = 0; level <= chunkID; ++level)
        if (!prefs.has(prefKeys::levelRecord(level))) return std::nullopt;
    return std::clamp(prefs.getFloat(prefKeys::levelRecord(chunkID)), 0.0f, fullHealth);
}

} // namespace tf
