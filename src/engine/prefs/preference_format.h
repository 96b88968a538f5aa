#pragma once

#include "engine/prefs/preferences.h"

#include <optional>

namespace tf {

/// The text of a preference file: one JSON object, a key to a line.
std::string encodePreferences(const Preferences::Values& values);

/// Nothing when the text is not such a file.
std::optional<Preferences::Values> decodePreferences(std::string_view text);

} // namespace tf
