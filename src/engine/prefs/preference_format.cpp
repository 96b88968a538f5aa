/*
 * Turns preferences into JSON text and back. Entries that do not fit a stored type travel as
 * foreign JSON text, so reading and writing again keeps them.
 */
#include "engine/prefs/preference_format.h"

#include "engine/services/fits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace tf {
namespace {

using Json = nlohmann::json;

std::optional<Preferences::Value> decodeValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    // The range is checked before get, which would convert without complaint: 3000000000 stays
    // foreign.
    if (json.is_number_integer() && fits<int>(json.get<double>())) return json.get<int>();
    if (json.is_number_float() && fits<float>(json.get<double>())) return json.get<float>();
    return std::nullopt;
}

} // namespace

std::string encodePreferences(const Preferences::Values& values, const Preferences::Foreign& foreign) {
    constexpr int indent = 2;
    Json json = Json::object();
    // Foreign entries go in first, so a stored value wins if both have the key.
    for (const auto& [key, text] : foreign) json[key] = Json::parse(text, nullptr, false);
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // A name with broken UTF-8 must not keep everything else from being saved.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<PreferenceFile> decodePreferences(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is not an object either.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    PreferenceFile file;
    for (const auto& entry : json.items()) {
        if (auto value = decodeValue(entry.value()))
            file.values.emplace(entry.key(), std::move(*value));
        else
            file.foreign.emplace(entry.key(),
                                 entry.value().dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    return file;
}

std::optional<int> heldWholeNumber(std::string_view foreign) {
    const Json json = Json::parse(foreign, nullptr, false);
    // Relies on decodeValue having kept every int that fits, so only the sign matters: 3000000000
    // gives INT_MAX, -3000000000 gives INT_MIN. Unsigned comes first because a huge one could turn
    // negative as int64.
    if (json.is_number_unsigned()) return INT_MAX;
    if (json.is_number_integer()) return json.get<std::int64_t>() < 0 ? INT_MIN : INT_MAX;
    return std::nullopt;
}

} // namespace tf
