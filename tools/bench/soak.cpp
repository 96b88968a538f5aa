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
constexpr int drawnBaselineLevel = 1;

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
    SoakParty soak(LevelPlan::campaignThrough, true);
    int played = 0;
    double baseline = 0.0;
    double resident = 0.0;
    // Measured as each match ends, while the level is still drawn: during a level change the caches of the
    // menu and of the level before hold textures for a while, by as much as a backdrop takes.
    const auto measure = [&] {
        resident = residentBytes();
        if (played == drawnBaselineLevel - 1) baseline = resident;
        // Tells a leak (the heap grows) from memory that is freed but kept (only the resident size grows).
        fmt::print(stderr, "level {} ({}): resident {:.1f} MB, heap in use {:.1f} MB\n", played + 1,
                   soak.lastLevel(), resident / 1e6, bytesInUse() / 1e6);
    };
    while (played < drawnLevelChanges && soak.playLevel(played, measure)) ++played;
    report("level_changes", played);
    report("campaign_levels", static_cast<double>(soak.campaignLevelsPlayed().size()));
    report("stuck_matches", soak.stuckMatches);
    report("rss_after_first_level_mb", baseline / 1e6);
    report("rss_at_end_mb", resident / 1e6);
    report("rss_growth_percent", (resident / baseline - 1.0) * 100.0);
}

} // namespace tf::bench
