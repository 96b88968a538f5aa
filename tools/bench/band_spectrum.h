#pragma once

#include <span>
#include <vector>

namespace tf::bench {

/// How a sound's colour moves through its attack, body and tail: its level in each third of an octave from
/// 63 Hz to 12.5 kHz, in each 20 ms of its first half second, frame after frame. Levels are in dB relative to
/// the sound's whole power over that time, so that only colour and shape count and not loudness, and nothing
/// lies below a floor where a band holds too little to be heard.
std::vector<double> bandFrames(std::span<const float> mono, int sampleRate);
/// The root mean square of the levels' differences, in dB.
double spectralDistance(const std::vector<double>& first, const std::vector<double>& second);

} // namespace tf::bench
