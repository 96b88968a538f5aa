#pragma once

#include <span>
#include <string_view>

namespace tf::bench {

/// Prints one `name value` line.
void report(std::string_view name, double value);

/// Optionally only the levels from the first number to the second, counted from 1.
void campaign(std::span<char* const> levels);
void combat();
void fighter();
void load();
void mix();
void network();
void saves();
void soak();
/// A party through the whole campaign and on, with one client drawing every frame in a window (offscreen
/// where there is no display) and playing its sounds, measuring that client's resident memory.
void soakDrawn();
void traffic();

} // namespace tf::bench
