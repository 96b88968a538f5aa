#pragma once

#include <functional>
#include <string>

namespace tf {

/// A service that records why the game died.
class CrashReporter {
public:
    struct Status {
        bool available = false;
        std::string detail;
    };

    virtual ~CrashReporter() = default;

    /// Checks, and where it can mends, what reporting needs. `done` may run on any thread, so it must not
    /// touch the game.
    virtual void checkDependencies(const std::function<void(const Status&)>& done) = 0;
    /// Reports crashes from now on. Starting again changes nothing.
    virtual void start() = 0;
};

} // namespace tf
