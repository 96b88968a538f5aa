#include "engine/prefs/preferences.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_format.h"
#include "engine/services/files.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>

namespace tf {
namespace {

namespace fs = std::filesystem;

/// Long enough to gather a dragged slider's changes, short enough to leave the write time within a second.
constexpr float saveDelay = 0.8f;

/// A name that no earlier unreadable file has taken.
fs::path asideName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fs::path(file) += ".unreadable-" + std::to_string(number);
        if (std::error_code error; !fs::exists(name, error)) return name;
    }
}

} // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    if (std::error_code error; fs::exists(file_, error)) load();
}

Preferences::~Preferences() {
    save();
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

int Preferences::add(std::string_view key, int amount) {
    const auto sum = std::clamp<std::int64_t>(std::int64_t{getInt(key)} + amount, INT_MIN, INT_MAX);
    setInt(key, static_cast<int>(sum));
    return static_cast<int>(sum);
}

void Preferences::setFloat(std::string_view key, float value) {
    if (std::isfinite(value)) set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_ = true;
}

void Preferences::save() {
    unsavedSeconds_ = 0;
    if (!changed_ || file_.empty()) return;
    try {
        replaceFile(file_, encodePreferences(values_));
        changed_ = failing_ = false;
    } catch (const std::system_error& error) {
        // Said once, since a full disk would otherwise fill the log too.
        if (!failing_) log::error("Cannot save {}: {}", file_.string(), error.what());
        failing_ = true;
    }
}

void Preferences::saveWhenDue(float elapsedSeconds) {
    if (!changed_) return;
    unsavedSeconds_ += elapsedSeconds;
    if (unsavedSeconds_ >= saveDelay) save();
}

void Preferences::load() {
    const auto text = readFile(file_);
    auto values = text ? decodePreferences(*text) : std::nullopt;
    if (values) {
        values_ = std::move(*values);
    } else {
        keepAside();
    }
}

void Preferences::keepAside() {
    const fs::path aside = asideName(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    if (!error) {
        log::warn("Cannot read {}: kept as {}, starting on defaults", file_.string(), aside.string());
        return;
    }
    log::warn("Cannot read or move {} ({}): nothing will be saved", file_.string(), error.message());
    file_.clear();
}

} // namespace tf
