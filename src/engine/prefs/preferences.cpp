#include "engine/prefs/preferences.h"

#include "engine/core/log.h"
#include "engine/prefs/companion_files.h"
#include "engine/prefs/preference_format.h"
#include "engine/services/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <system_error>

namespace tf {
namespace {

namespace fs = std::filesystem;

/// Long enough to gather a dragged slider's changes, short enough to leave the write time within a second.
constexpr float saveDelay = 0.8f;
/// How often a store looks whether it still holds the lock, or whether the other game has let go.
constexpr float lockRetryDelay = 1;

/// A name that no earlier unreadable file has taken.
fs::path asideName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = companions::beside(file, ".unreadable-" + std::to_string(number));
        if (std::error_code error; fs::symlink_status(name, error).type() == fs::file_type::not_found)
            return name;
    }
}

/// The system's messages start as sentences do, but here they end one.
std::string lowerFirst(std::string text) {
    if (!text.empty())
        text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

/// The end of "... could not be saved, because ...".
std::string inPlainWords(const std::error_code& error) {
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS:
    case EACCES:
    case EPERM: return "the save folder cannot be written to";
    default: return "the save file cannot be written (" + lowerFirst(error.message()) + ")";
    }
}

/// Tells whether there was one.
template <class Map>
bool eraseKey(Map& map, std::string_view key) {
    const auto entry = map.find(key);
    if (entry == map.end()) return false;
    map.erase(entry);
    return true;
}

} // namespace

Preferences::Preferences() = default;

int Preferences::sumWithin(int value, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, INT_MIN, INT_MAX));
}

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    makeFolder();
    lock_ = FileLock::tryTake(companions::lockOf(file_));
    if (!lock_) tellInUse();
    load();
}

Preferences::~Preferences() {
    save();
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    if (const auto entry = values_.find(key); entry != values_.end()) {
        const T* value = std::get_if<T>(&entry->second);
        if (!value) noteReset(key);
        return value;
    }
    if (foreign_.contains(key)) noteReset(key);
    return nullptr;
}

void Preferences::noteReset(std::string_view key) const {
    if (resetKeys_.emplace(key).second) {
        log::warn("{} holds a value of another kind under \"{}\": reading the default", file_.string(), key);
        untoldResets_.emplace_back(key);
    }
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key) || foreign_.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    if (const auto entry = foreign_.find(key); entry != foreign_.end())
        if (const auto held = heldWholeNumber(entry->second)) return *held;
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

/// A whole number is a number too, as a hand that edits the file would write it.
float Preferences::getFloat(std::string_view key, float fallback) const {
    if (const auto entry = values_.find(key); entry != values_.end())
        if (const int* whole = std::get_if<int>(&entry->second)) return static_cast<float>(*whole);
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
    const int sum = sumWithin(getInt(key), amount);
    store(key, sum);
    if (!file_.empty() && !lock_) waiting_.push_back({std::string(key), amount});
    return sum;
}

void Preferences::setFloat(std::string_view key, float value) {
    if (std::isfinite(value)) set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::erase(std::string_view key) {
    if (!has(key)) return;
    eraseKey(values_, key);
    eraseKey(foreign_, key);
    markChanged();
    if (!file_.empty() && !lock_) waiting_.push_back({std::string(key), {}});
}

/// Only what differs is kept for later, since setting a value again must not undo the other game's change.
void Preferences::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    if (!file_.empty() && !lock_) waiting_.push_back({std::string(key), value});
    store(key, std::move(value));
}

void Preferences::store(std::string_view key, Value value) {
    if (eraseKey(foreign_, key)) markChanged();
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    markChanged();
}

void Preferences::markChanged() {
    changed_ = true;
    untold_ = true;
}

bool Preferences::save() {
    return write(Telling::everyChange);
}

bool Preferences::saveNow(const std::function<void()>& change) {
    const Values before = values_;
    const bool changedBefore = changed_;
    const bool untoldBefore = untold_;
    const bool heldBefore = lock_ != nullptr;
    const auto waitingBefore = static_cast<std::ptrdiff_t>(waiting_.size());
    change();
    if (write(Telling::nothing)) return true;
    values_ = before;
    changed_ = changedBefore;
    untold_ = untoldBefore;
    if (heldBefore && !lock_)
        waiting_ = changesSinceSaved();
    else
        waiting_.erase(waiting_.begin() + waitingBefore, waiting_.end());
    return false;
}

void Preferences::saveWhenDue(float elapsedSeconds) {
    secondsSinceLockTried_ += elapsedSeconds;
    if (!file_.empty() && secondsSinceLockTried_ >= lockRetryDelay) {
        secondsSinceLockTried_ = 0;
        if (lock_)
            holdsLock();
        else
            tryToTakeOver();
    }
    if (!changed_) return;
    unsavedSeconds_ += elapsedSeconds;
    if (unsavedSeconds_ >= saveDelay) write(Telling::firstFailure);
}

/// The player is told once when saving works again, and when it starts to fail. A save asked for after a
/// change of the player's that fails is told again, so that no setting is lost without a word; retries and
/// the game's own bookkeeping tell nothing new, since a full disk would otherwise fill the log and the
/// screen.
bool Preferences::write(Telling telling) {
    unsavedSeconds_ = 0;
    if (!changed_ || file_.empty()) return true;
    if (stuck_ || !holdsLock()) return false;
    const std::string text = encodePreferences(values_, foreign_);
    try {
        replaceFile(file_, text);
    } catch (const std::system_error& error) {
        problem_ = inPlainWords(error.code());
        if (!failing_) log::error("Cannot save {}: {}", file_.string(), error.what());
        if ((telling != Telling::nothing && !failing_) || (telling == Telling::everyChange && untold_)) {
            notices_.push_back(Notice::saveFailing);
            untold_ = false;
        }
        failing_ = true;
        return false;
    }
    keepBackup(text);
    saved_ = {values_, foreign_};
    if (failing_) notices_.push_back(Notice::savingAgain);
    changed_ = failing_ = untold_ = false;
    return true;
}

void Preferences::load() {
    values_.clear();
    foreign_.clear();
    if (!companions::present(file_)) return;
    const auto text = readFile(file_);
    if (auto contents = text ? decodePreferences(*text) : std::nullopt) {
        saved_ = *contents;
        take(std::move(*contents));
        if (lock_) keepBackup(*text);
        return;
    }
    // The game that writes the file deals with it.
    if (lock_) keptAside_ = keepAside(file_);
    restoreBackup();
}

void Preferences::take(Contents contents) {
    values_ = std::move(contents.values);
    foreign_ = std::move(contents.foreign);
}

/// A backup that a full disk keeps from being written stays as it was, one save behind at worst.
void Preferences::keepBackup(const std::string& text) const {
    const fs::path backup = companions::backupOf(file_);
    if (readFile(backup) == text) return;
    try {
        replaceFile(backup, text);
    } catch (const std::system_error& error) {
        log::warn("Cannot keep a backup of {}: {}", file_.string(), error.what());
    }
}

/// A damaged backup is kept aside too, since the next save would overwrite what may still be rescued.
void Preferences::restoreBackup() {
    const fs::path backup = companions::backupOf(file_);
    if (!companions::present(backup)) {
        log::warn("No backup of {}: starting on defaults", file_.string());
        notices_.push_back(Notice::startedAfresh);
        return;
    }
    const auto text = readFile(backup);
    if (auto contents = text ? decodePreferences(*text) : std::nullopt) {
        log::warn("Loaded the backup of {}", file_.string());
        take(std::move(*contents));
        changed_ = true;
        notices_.push_back(Notice::restored);
        save();
        return;
    }
    log::warn("The backup of {} cannot be read either: starting on defaults", file_.string());
    if (lock_) backupKeptAside_ = keepAside(backup);
    notices_.push_back(Notice::bothDamaged);
}

fs::path Preferences::keepAside(const fs::path& file) {
    fs::path aside = asideName(file_);
    std::error_code error;
    fs::rename(file, aside, error);
    if (!error) {
        log::warn("Cannot read {}: kept as {}", file.string(), aside.string());
        return aside;
    }
    log::warn("Cannot read or move {} ({}): nothing will be saved", file.string(), error.message());
    problem_ = "the damaged save cannot be moved aside";
    stuck_ = true;
    notices_.push_back(Notice::saveFailing);
    return {};
}

} // namespace tf
