#pragma once

#include "engine/services/crash_reporter.h"

#include <filesystem>

namespace tf {

/// Writes the version, the cause and a stack trace to a file when a fatal signal or an uncaught exception
/// ends the process. Nothing is uploaded.
class LocalCrashReporter final : public CrashReporter {
public:
    /// With an empty folder crashes are left to whoever runs the game, such as a debugger or a test.
    explicit LocalCrashReporter(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void checkDependencies(const std::function<void(const Status&)>& done) override;
    /// The handlers belong to the process, and stay until it ends.
    void start() override;

private:
    std::filesystem::path folder_;
};

} // namespace tf
