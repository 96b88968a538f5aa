#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tf {

/// Collects the log while it lives, so that errors are the test's to judge.
class LogCapture final {
public:
    std::vector<std::string> lines;
    std::vector<std::string> errors;

    bool contains(std::string_view text) const {
        return std::ranges::any_of(lines,
                                   [text](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    log::Redirect redirect_{[this](log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == log::Level::error) errors.emplace_back(line);
    }};
};

} // namespace tf
