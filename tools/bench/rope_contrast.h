#pragma once

namespace tf::bench {

/// The weakest contrast, as a ratio of luminances, between this device's player's rope and what lies behind
/// it, over points along the rope in frames drawn in every biome. At each point the rope's core or its
/// outline, whichever stands out more, is what the eye follows.
double ropeContrastMin();

} // namespace tf::bench
