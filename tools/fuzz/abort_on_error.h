#pragma once

#include "engine/core/log.h"

#include <cstdlib>

namespace tf {

/// For a log::Redirect: whatever the input, a logged error is a finding.
inline void abortOnError(log::Level level, std::string_view line) {
    if (level != log::Level::error) return;
    fmt::print(stderr, "error: {}\n", line);
    std::abort();
}

} // namespace tf
