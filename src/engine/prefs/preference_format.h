#pragma once

#include "engine/prefs/preferences.h"

#include <optional>

namespace tf {

using PreferenceFile = Preferences::Contents;

/// The text of a preference file: one JSON object, a key to a line.
std::string encodePreferences(const Preferences::Values& values, const Preferences::Foreign& foreign = {});

/// Nothing when the text is not a JSON object. A value of another type or size than this game stores is
/// kept among the foreign ones, so that a file from a newer version loses nothing.
std::optional<PreferenceFile> decodePreferences(std::string_view text);

/// A foreign value that is a whole number too large for an int, held to the int's range.
std::optional<int> heldWholeNumber(std::string_view foreign);

} // namespace tf
