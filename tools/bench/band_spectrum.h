#pragma once

#include <span>
#include <vector>

namespace tf::bench {

/// A sound's level in each third of an octave from the low bass to the top of hearing, in dB relative to its
/// whole power, so that only its colour counts and not its loudness.
std::vector<double> bandSpectrum(std::span<const float> mono, int sampleRate);
/// The root mean square of the band levels' differences, in dB.
double spectralDistance(const std::vector<double>& first, const std::vector<double>& second);

} // namespace tf::bench
