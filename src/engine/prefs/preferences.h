#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tf {

/// What a player keeps between runs: integers, floats and texts by key, in one file.
///
/// The file is only ever replaced as a whole, so changes made between two saves reach the disk together or
/// not at all. A key that is absent, or holds another kind of value, reads as the fallback.
class Preferences final {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A store that lives in memory only.
    Preferences() = default;
    /// Loads the file. One that cannot be read is kept aside under another name, with a warning, and the
    /// store starts empty. An empty path gives a store in memory.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Saves.
    ~Preferences();

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    /// Adds to an integer, from 0 if it is absent and without overflow. Returns the sum.
    int add(std::string_view key, int amount);
    /// A value that is not finite is not stored.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Writes any changes out. A failure is logged, loses nothing and is tried again later.
    void save();
    /// Call once a frame with the real time that passed: saves within a second of any change.
    void saveWhenDue(float elapsedSeconds);

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void load();
    void keepAside();

    std::filesystem::path file_;
    Values values_;
    bool changed_ = false;
    bool failing_ = false;
    float unsavedSeconds_ = 0;
};

} // namespace tf
