#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tf {

class FileLock;

/// What a player keeps between runs: integers, floats and texts by key, in one file.
///
/// The file is only ever replaced as a whole, so changes made between two saves reach the disk together or
/// not at all. A key that is absent reads as the fallback. So does one that holds another kind of value,
/// such as a newer version may write, and that key is named once in `takeResetKeys()`; a whole number too
/// large for an int reads as the nearest int, and a whole number reads as a float where one is asked for.
/// Values that are never read or set stay as they were, and are written back on every save.
///
/// One store writes a file at a time. A store that finds its file taken by another game only reads it, and
/// keeps its own changes aside until that game lets go; then it reads the file again and makes them on top.
/// Every save also writes a backup, which is loaded when the file itself cannot be read.
class Preferences final {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Values of other kinds, as their JSON text.
    using Foreign = std::map<std::string, std::string, std::less<>>;

    /// What a preference file holds: the values this game reads, and the rest as it was written.
    struct Contents {
        Values values;
        Foreign foreign;

        bool operator==(const Contents&) const = default;
    };

    /// What has happened to the store that the player should know.
    enum class Notice {
        /// The file could not be read, and its backup was loaded.
        restored,
        /// The file could not be read and there is no backup: the store starts empty.
        startedAfresh,
        /// Neither the file nor its backup could be read: both are kept aside, and the store starts empty.
        bothDamaged,
        /// Another game writes the file, and this store saves nothing until it stops.
        inUse,
        /// The other game has stopped, and this store saves again.
        takenOver,
        /// Saving has begun to fail; `problem()` says why.
        saveFailing,
        /// Saving works again.
        savingAgain,
    };

    /// A store that lives in memory only.
    Preferences();
    /// Loads the file. One that cannot be read is kept aside under another name, with a warning, and the
    /// backup is loaded instead. An empty path gives a store in memory.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Saves.
    ~Preferences();

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    const Values& values() const { return values_; }

    void setInt(std::string_view key, int value);
    /// Adds to an integer, from 0 if it is absent and without overflow. Returns the sum.
    int add(std::string_view key, int amount);
    /// A value that is not finite is not stored.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void erase(std::string_view key);

    /// Writes any changes out, and tells whether everything is on the disk now. A failure is logged, loses
    /// nothing and is tried again later; the player is told of it whenever changes made since the last word
    /// could not be saved, so call this after a change that the player made.
    bool save();
    /// Makes the changes and saves them at once, for what the player must not see unless it is stored. If
    /// they cannot be saved they are taken back, and it returns false; the caller tells the player.
    bool saveNow(const std::function<void()>& change);
    /// Call once a frame with the real time that passed: saves within a second of any change, and takes
    /// the file over once another game lets go of it.
    void saveWhenDue(float elapsedSeconds);

    /// Whether another game writes the file, so that nothing can be saved for now.
    bool inUseElsewhere() const { return !file_.empty() && !lock_; }
    /// How often the file has been read again since the start, as when this store took the saving over
    /// from another game: whatever shows stored values shows them afresh when this changes.
    int reloads() const { return reloads_; }
    /// The notices since the last call, oldest first.
    std::vector<Notice> takeNotices() { return std::exchange(notices_, {}); }
    /// The keys read since the last call that held a value of the wrong kind, and so read as the fallback.
    std::vector<std::string> takeResetKeys() { return std::exchange(untoldResets_, {}); }
    /// Why the last save failed, in a few plain words.
    const std::string& problem() const { return problem_; }
    /// Where the unreadable file was kept, if one was.
    const std::filesystem::path& keptAside() const { return keptAside_; }
    /// Where its unreadable backup was kept, if one was.
    const std::filesystem::path& backupKeptAside() const { return backupKeptAside_; }

private:
    /// A change made while another game writes the file, to be made again on top of what it leaves.
    struct Change {
        std::string key;
        /// Nothing for an erased key, a value that was set, or an amount that was added.
        std::variant<std::monostate, Value, int> what;
    };

    /// Without overflow.
    static int sumWithin(int value, int amount);
    template <class T>
    const T* find(std::string_view key) const;
    void noteReset(std::string_view key) const;
    void set(std::string_view key, Value value);
    void store(std::string_view key, Value value);
    void markChanged();
    void load();
    void take(Contents contents);
    void keepBackup(const std::string& text) const;
    void restoreBackup();
    std::filesystem::path keepAside(const std::filesystem::path& file);
    /// What a failed write tells the player.
    enum class Telling { nothing, firstFailure, everyChange };
    bool write(Telling telling);
    void tryToTakeOver();
    bool holdsLock();
    bool takeLock();
    std::vector<Change> changesSinceSaved() const;
    void makeFolder() const;
    void tellInUse();
    void replay(const Change& change);

    std::filesystem::path file_;
    std::unique_ptr<FileLock> lock_;
    Values values_;
    Foreign foreign_;
    /// What the file held when this store last read or wrote it.
    Contents saved_;
    std::vector<Change> waiting_;
    std::vector<Notice> notices_;
    std::string problem_;
    std::filesystem::path keptAside_;
    std::filesystem::path backupKeptAside_;
    /// Reading is no change, yet a value of the wrong kind must be told of, once.
    mutable std::set<std::string, std::less<>> resetKeys_;
    mutable std::vector<std::string> untoldResets_;
    bool changed_ = false;
    bool failing_ = false;
    /// Changes made since the player was last told that saving fails.
    bool untold_ = false;
    /// The unreadable file could not be moved, and a save would fail on it every time.
    bool stuck_ = false;
    int reloads_ = 0;
    float unsavedSeconds_ = 0;
    float secondsSinceLockTried_ = 0;
};

} // namespace tf
