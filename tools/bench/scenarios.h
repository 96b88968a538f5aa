#pragma once

#include <string_view>

namespace tf::bench {

/// Prints one `name value` line.
void report(std::string_view name, double value);

void campaign();
void combat();
void fighter();
void load();
void mix();
void network();
void saves();
void soak();
void traffic();

} // namespace tf::bench
