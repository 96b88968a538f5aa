/*
 * Declares the achievement list, whose entries own their id and title.
 */
#pragma once

#include <string>
#include <vector>

namespace tf {

struct Settings;

struct Achievement {
    std::string id;
    std::string title;
};

std::vector<Achievement> achievementsOf(const Settings& settings);

} // namespace tf
