#include "engine/prefs/preference_format.h"

#include "engine/services/fits.h"

#include <nlohmann/json.hpp>

namespace tf {
namespace {

using Json = nlohmann::json;

std::optional<Preferences::Value> decodeValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer() && fits<int>(json.get<double>())) return json.get<int>();
    if (json.is_number_float() && fits<float>(json.get<double>())) return json.get<float>();
    return std::nullopt;
}

} // namespace

std::string encodePreferences(const Preferences::Values& values) {
    constexpr int indent = 2;
    Json json = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // A name with broken UTF-8 must not keep everything else from being saved.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<Preferences::Values> decodePreferences(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Preferences::Values values;
    for (const auto& entry : json.items()) {
        auto value = decodeValue(entry.value());
        if (!value) return std::nullopt;
        values.emplace(entry.key(), std::move(*value));
    }
    return values;
}

} // namespace tf
