/*
 * Measures interleaved stereo sound and renders the single plays that such measures can compare.
 * Levels come from 100 ms windows: the mean power of a window goes through the decibel conversion,
 * and then the median or the maximum is taken over the windows. Similarity works on mono sums it
 * makes itself, while the spectral share takes mono from its caller. The measuring functions keep
 * no state between calls. Rendering does: the recording grows from play to play, and each call
 * cuts off the newly added end.
 */
#include "bench/mix_measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tf::bench {
namespace {

// Counted in frames of two floats, hence the factors of 2 below: a rate of 48,000 would give 4,800
// frames, or 9,600 floats.
constexpr std::size_t windowFrames = Audio::sampleRate / 10;
/// Steps of the sliding window, for the loudest moment.
constexpr std::size_t hopFrames = Audio::sampleRate / 100;
/// Quieter windows count as silence, which has no level to compare.
constexpr double silence = -90.0;
/// Two takes, or a take and its pitched copy, line up within this many samples.
constexpr int alignmentReach = Audio::sampleRate / 100;

// The whole window must lie inside the samples, since subspan does not check; both callers test
// this in their loop conditions. A constant 0.5 on both channels has power 0.25 and gives about -6
// dB.
double windowLevel(std::span<const float> samples, std::size_t startFrame) {
    double power = 0.0;
    for (const float sample : samples.subspan(2 * startFrame, 2 * windowFrames)) power += sample * sample;
    return decibels(power / (2 * windowFrames));
}

} // namespace

// The sum is not halved, so values can reach twice full scale. An odd last sample is dropped.
std::vector<float> monoOf(std::span<const float> stereo) {
    std::vector<float> sum(stereo.size() / 2);
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = stereo[2 * i] + stereo[2 * i + 1];
    return sum;
}

// The floor keeps the logarithm finite: zero power gives -300 dB.
double decibels(double power) {
    return 10.0 * std::log10(std::max(power, 1e-30));
}

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 3 for {1, 2, 3, 4}.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double medianLevel(std::span<const float> samples) {
    std::vector<double> levels;
    for (std::size_t frame = 0; 2 * (frame + windowFrames) <= samples.size(); frame += windowFrames)
        if (const double level = windowLevel(samples, frame); level > silence) levels.push_back(level);
    // Without this case the median of nothing, 0, would read as full scale.
    return levels.empty() ? silence : median(std::move(levels));
}

double loudestLevel(std::span<const float> samples) {
    double loudest = silence;
    for (std::size_t frame = 0; 2 * (frame + windowFrames) <= samples.size(); frame += hopFrames)
        loudest = std::max(loudest, windowLevel(samples, frame));
    return loudest;
}

// No mean is subtracted, so a constant offset counts as correlation. An inverted right channel
// gives -1, and silence gives 0 thanks to the floor under the root.
double correlation(std::span<const float> samples) {
    double left = 0.0, right = 0.0, both = 0.0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        left += samples[i] * samples[i];
        right += samples[i + 1] * samples[i + 1];
        both += samples[i] * samples[i + 1];
    }
    return both / std::sqrt(std::max(left * right, 1e-30));
}

long clipped(std::span<const float> samples) {
    constexpr float fullScale = 32767.0f / 32768.0f;
    return std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= fullScale; });
}

/// What is left after two one-pole low-passes at the edge counts as above it: steep enough to tell a thump
/// from a crack, and the same for every file, which is what a comparison needs.
double shareAbove(std::span<const float> mono, int sampleRate, double above) {
    const double coefficient = std::exp(-2.0 * std::numbers::pi * above / sampleRate);
    double low = 0.0, low2 = 0.0, total = 0.0, high = 0.0;
    for (const float sample : mono) {
        low = (1.0 - coefficient) * sample + coefficient * low;
        low2 = (1.0 - coefficient) * low + coefficient * low2;
        // The filters also shift phase, so the remainder can hold more power than the input near
        // the edge; hence the cap at 1 below.
        const double rest = sample - low2;
        total += static_cast<double>(sample) * sample;
        high += rest * rest;
    }
    return total > 0.0 ? std::min(high / total, 1.0) : 0.0;
}

double similarity(std::span<const float> first, std::span<const float> second) {
    const std::vector<float> a = monoOf(first), b = monoOf(second);
    double energyA = 0.0, energyB = 0.0;
    for (const float sample : a) energyA += sample * sample;
    for (const float sample : b) energyB += sample * sample;
    if (energyA <= 0.0 || energyB <= 0.0) return 0.0;
    double best = 0.0;
    // A positive lag means that the first sound is late: at lag 3, a[3] meets b[0]. Starting at
    // the lag keeps the unsigned index from wrapping below zero. The absolute value lets an
    // inverted copy match too.
    for (int lag = -alignmentReach; lag <= alignmentReach; ++lag) {
        double sum = 0.0;
        const std::size_t from = static_cast<std::size_t>(std::max(lag, 0));
        for (std::size_t i = from; i < a.size() && i - lag < b.size(); ++i)
            sum += a[i] * b[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) - lag)];
        best = std::max(best, std::abs(sum));
    }
    return best / std::sqrt(energyA * energyB);
}

Stereo Studio::render(const Playback& playback) {
    constexpr double tail = 0.05;
    const std::size_t before = audio_.recording().size();
    audio_.replay(playback);
    // Pitch shortens the play: a 1 s take at pitch 2 needs 0.5 s, plus the tail.
    audio_.update(static_cast<float>(audio_.length(playback.clip, playback.take) / playback.pitch + tail));
    const auto& all = audio_.recording();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

} // namespace tf::bench
