#include "bench/scenarios.h"
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace tf::bench {

void report(std::string_view name, double value) {
    fmt::print("{} {:.5g}\n", name, value);
    std::fflush(stdout);
}

} // namespace tf::bench

int main(int argc, char** argv) {
    using namespace tf;
    const std::map<std::string_view, void (*)()> scenarios{
        {"campaign", bench::campaign}, {"combat", bench::combat}, {"fighter", bench::fighter},
        {"load", bench::load},         {"mix", bench::mix},       {"network", bench::network},
        {"saves", bench::saves},       {"soak", bench::soak},     {"traffic", bench::traffic},
    };

    const auto chosen = scenarios.find(argc == 2 ? argv[1] : "");
    if (chosen == scenarios.end()) {
        fmt::print(stderr, "Name one scenario:\n");
        for (const auto& [name, run] : scenarios) fmt::print(stderr, "  {}\n", name);
        return 2;
    }
    // Standard output carries the figures alone.
    const log::Redirect errorsOnly([](log::Level level, std::string_view line) {
        if (level == log::Level::error) fmt::print(stderr, "error: {}\n", line);
    });
    chosen->second();
}
