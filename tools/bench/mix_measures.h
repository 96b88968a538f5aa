#pragma once

#include "engine/audio/audio.h"

#include <span>
#include <vector>

namespace tf::bench {

/// Samples of a stereo mix, left and right by turns.
using Stereo = std::vector<float>;

double decibels(double power);
/// Left and right added.
std::vector<float> monoOf(std::span<const float> stereo);
double median(std::vector<double> values);

/// The median level of the sounding 100 ms windows, in dB of full scale.
double medianLevel(std::span<const float> samples);
/// The level of the loudest 100 ms, in dB of full scale.
double loudestLevel(std::span<const float> samples);
/// Of left against right; 1 is mono.
double correlation(std::span<const float> samples);
/// The samples at full scale, as a 16-bit output would give them.
long clipped(std::span<const float> samples);
/// The share of the power above `above` Hz.
double shareAbove(std::span<const float> mono, int sampleRate, double above);
/// The peak of the normalised cross-correlation of two sounds that start together, near their alignment;
/// 1 means the same sound.
double similarity(std::span<const float> first, std::span<const float> second);

/// Renders one play at a time, alone, just as the mix heard it.
class Studio final {
public:
    explicit Studio(std::string folder) : audio_(std::move(folder), AudioOutput::recorded) {}
    Stereo render(const Playback& playback);
    int takes(const AudioClip& clip) { return audio_.takes(clip); }

private:
    Audio audio_;
};

} // namespace tf::bench
