// How one store at a time writes a folder's file: the lock, losing it and taking it again, and the changes
// that a store keeps while another game writes.

#include "engine/core/log.h"
#include "engine/prefs/companion_files.h"
#include "engine/prefs/preferences.h"
#include "engine/services/files.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view inUseProblem = "another game is using the same save folder";

} // namespace

void Preferences::tryToTakeOver() {
    if (!takeLock()) return;
    log::info("{} is free again: saving", file_.string());
    notices_.push_back(Notice::takenOver);
    save();
}

/// A game that holds the lock reads the file once, at the start, so it must never miss that it has lost the
/// lock: a second game could then take it and write at the same time. It is looked at before every write
/// and once a second, and taken again if it can be; if not, the store waits as one that never had it.
bool Preferences::holdsLock() {
    if (!lock_) return false;
    if (lock_->stillHeld()) return true;
    log::warn("The lock of {} has gone: taking it again", file_.string());
    waiting_ = changesSinceSaved();
    lock_.reset();
    if (takeLock()) return true;
    tellInUse();
    return false;
}

/// What is on the disk goes on top of what another game may have written meanwhile; where the file has
/// gone, with its folder perhaps, this store holds all there is and writes it whole.
bool Preferences::takeLock() {
    makeFolder();
    lock_ = FileLock::tryTake(companions::lockOf(file_));
    if (!lock_) return false;
    if (companions::present(file_)) {
        load();
        ++reloads_;
        for (const Change& change : waiting_) replay(change);
        changed_ = changed_ || !waiting_.empty();
    } else {
        changed_ = true;
    }
    waiting_.clear();
    return true;
}

std::vector<Preferences::Change> Preferences::changesSinceSaved() const {
    std::vector<Change> changes;
    for (const auto& [key, value] : values_) {
        const auto saved = saved_.values.find(key);
        if (saved == saved_.values.end() || saved->second != value) changes.push_back({key, value});
    }
    const auto noteErased = [&](const auto& saved) {
        for (const auto& entry : saved)
            if (!has(entry.first)) changes.push_back({entry.first, std::monostate{}});
    };
    noteErased(saved_.values);
    noteErased(saved_.foreign);
    return changes;
}

void Preferences::makeFolder() const {
    std::error_code ignored;
    fs::create_directories(fs::absolute(file_).parent_path(), ignored);
}

void Preferences::tellInUse() {
    log::warn("{} is in use by another game: saving nothing until it closes", file_.string());
    problem_ = inUseProblem;
    notices_.push_back(Notice::inUse);
}

void Preferences::replay(const Change& change) {
    std::visit(
        [&](const auto& what) {
            using What = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<What, std::monostate>) {
                values_.erase(change.key);
                foreign_.erase(change.key);
            } else if constexpr (std::is_same_v<What, Value>) {
                store(change.key, what);
            } else {
                store(change.key, sumWithin(getInt(change.key), what));
            }
        },
        change.what);
}

} // namespace tf
