#pragma once

#include <cstdint>
#include <string>

namespace tf {

/// Counts something that may come in floods, such as damaged datagrams or messages whose values no honest
/// peer sends, and notes it in the log at most once in a while, so that a flood cannot fill the log.
class ThrottledReport final {
public:
    static constexpr double defaultInterval = 10.0;

    /// `what` completes "Dropped 12 ...".
    explicit ThrottledReport(std::string what, double interval = defaultInterval)
        : what_(std::move(what)), interval_(interval) {}

    void add() { ++count_; }
    std::uint64_t count() const { return count_; }
    /// Logs what was added since the last line, if there is any and the last line is old enough.
    void report(double now);

private:
    std::string what_;
    double interval_;
    std::uint64_t count_ = 0;
    std::uint64_t reported_ = 0;
    double reportedAt_ = -interval_;
};

} // namespace tf
