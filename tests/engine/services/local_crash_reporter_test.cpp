/*
 * Kills a child process in two ways, by a signal and by an exception that nothing catches, and
 * reads the report left in a temporary folder. The reporter starts inside the death statement, so
 * it runs in the child alone, and the folder carries its result back to the parent.
 */
#include "engine/services/files.h"
#include "engine/services/local_crash_reporter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace tf {
namespace {

[[gnu::noinline]] void faultyStep() {
    raise(SIGSEGV);
    std::exit(0);
}

// An exception that leaves a thread's function calls std::terminate, so no catch block around the
// step can swallow it first.
void throwingStep() {
    std::thread([] { throw std::runtime_error("out of rope"); }).join();
}

/// The one report that a process leaves when `step` kills it with `signal`.
std::string reportOf(void (*step)(), int signal) {
    const TempFolder folder;
    EXPECT_EXIT((LocalCrashReporter(folder.path()).start(), step()), testing::KilledBySignal(signal),
                "The report is in");
    std::string reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) reports += *readFile(entry);
    return reports;
}

TEST(CrashReportDeathTest, AFatalSignalLeavesVersionCauseAndStack) {
    const std::string report = reportOf(faultyStep, SIGSEGV);
    EXPECT_TRUE(report.starts_with("Tumblefire 1.")) << report;
    EXPECT_NE(report.find("Cause: SIGSEGV"), std::string::npos) << report;
    EXPECT_NE(report.find("faultyStep"), std::string::npos) << report;
}

TEST(CrashReportDeathTest, AnUncaughtExceptionLeavesItsMessage) {
    const std::string report = reportOf(throwingStep, SIGABRT);
    EXPECT_NE(report.find("Cause: uncaught exception: out of rope"), std::string::npos) << report;
}

} // namespace
} // namespace tf
