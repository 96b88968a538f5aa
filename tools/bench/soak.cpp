#include "bench/scenarios.h"
#include "bench/soak_party.h"
#include "engine/core/log.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace tf::bench {
namespace {

constexpr int levelChanges = 50;
constexpr int memoryBaselineLevel = 10;
/// With drawing, resident memory is measured as a player has it: after the first level, and at the end.
constexpr int drawnLevelChanges = 30;

double residentBytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double bytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

} // namespace

void soak() {
    int errors = 0;
    const log::Redirect countErrors([&](log::Level level, std::string_view line) {
        if (level != log::Level::error) return;
        ++errors;
        fmt::print(stderr, "error: {}\n", line);
    });

    SoakParty soak(LevelPlan::alternating, false);
    int played = 0;
    double baseline = bytesInUse();
    while (played < levelChanges && soak.playLevel(played)) {
        if (++played == memoryBaselineLevel) baseline = bytesInUse();
    }
    report("level_changes", played);
    report("engine_errors", errors);
    report("stuck_matches", soak.stuckMatches);
    report("disagreements", soak.disagreements);
    report("memory_growth_percent", (bytesInUse() / baseline - 1.0) * 100.0);
}

void soakDrawn() {
    // Should a level change lose a player, the warnings say what that player was told.
    const log::Redirect warnings([](log::Level level, std::string_view line) {
        if (level >= log::Level::warning)
            fmt::print(stderr, "{}: {}\n", level == log::Level::error ? "error" : "warning", line);
    });
    SoakParty soak(LevelPlan::campaignThrough, true);
    // Tells a leak (the heap grows) from memory that is freed but kept (only the resident size grows).
    const auto tell = [&](const std::string& when) {
        fmt::print(stderr, "{}: resident {:.1f} MB, heap in use {:.1f} MB\n", when, residentBytes() / 1e6,
                   bytesInUse() / 1e6);
    };
    int played = 0;
    double baseline = 0.0;
    // The figure compares like with like: the party at home, after the first level and at the end. A match
    // holds as many fighters and effects as its level brings, four games over in this process.
    const auto measureAtHome = [&] {
        soak.settleAtHome();
        tell(fmt::format("at home after {} levels", played));
        return residentBytes();
    };
    const auto tellLevel = [&] { tell(fmt::format("level {} ({})", played + 1, soak.lastLevel())); };
    while (played < drawnLevelChanges) {
        if (played == drawnLevelChanges - 1) soak.goHomeAfterNextLevel();
        if (!soak.playLevel(played, tellLevel)) break;
        if (++played == 1) baseline = measureAtHome();
    }
    const double end = measureAtHome();
    report("level_changes", played);
    report("campaign_levels", static_cast<double>(soak.campaignLevelsPlayed().size()));
    report("stuck_matches", soak.stuckMatches);
    report("rss_after_first_level_mb", baseline / 1e6);
    report("rss_at_end_mb", end / 1e6);
    report("rss_growth_percent", (end / baseline - 1.0) * 100.0);
}

} // namespace tf::bench
