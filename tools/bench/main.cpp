/*
 * Runs the one scenario named by the first argument. Figures go to standard output through
 * `report`, one per line, while usage and errors go to the error output. An unknown name lists the
 * choices and ends with status 2.
 */
#include "bench/scenarios.h"
#include "engine/core/log.h"

#include <cstdio>
#include <functional>
#include <map>

namespace tf::bench {

void report(std::string_view name, double value) {
    // Five significant digits, so 1234.567 prints as 1234.6. The flush shows each figure while a
    // long scenario is still running.
    fmt::print("{} {:.5g}\n", name, value);
    std::fflush(stdout);
}

} // namespace tf::bench

int main(int argc, char** argv) {
    using namespace tf;
    using Arguments = std::span<char* const>;
    using Scenario = std::function<void(Arguments)>;
    // Adapts scenarios without parameters to the common signature; further arguments are ignored.
    const auto plain = [](void (*run)()) { return Scenario([run](Arguments) { run(); }); };
    const std::map<std::string_view, Scenario> scenarios{
        {"campaign", bench::campaign},
        {"combat", plain(bench::combat)},
        {"fighter", plain(bench::fighter)},
        {"load", plain(bench::load)},
        {"mix", plain(bench::mix)},
        {"network", plain(bench::network)},
        {"saves", plain(bench::saves)},
        {"soak", plain(bench::soak)},
        {"soak_drawn", plain(bench::soakDrawn)},
        {"traffic", plain(bench::traffic)},
    };

    const auto chosen = scenarios.find(argc >= 2 ? argv[1] : "");
    if (chosen == scenarios.end()) {
        fmt::print(stderr,
                   "Name one scenario (campaign may be followed by a level, or the first and last):\n");
        for (const auto& [name, run] : scenarios) fmt::print(stderr, "  {}\n", name);
        return 2;
    }
    // Standard output carries the figures alone.
    const log::Redirect errorsOnly([](log::Level level, std::string_view line) {
        if (level == log::Level::error) fmt::print(stderr, "error: {}\n", line);
    });
    // Skips the program and scenario names, so `campaign 2 3` passes on 2 and 3.
    chosen->second(Arguments(argv + 2, argc - 2));
}
