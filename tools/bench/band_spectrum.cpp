#include "bench/band_spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tf::bench {
namespace {

constexpr double lowestBand = 63.0;
constexpr double highestBand = 12500.0;
constexpr double thirdOctave = 1.2599210498948732; // 2^(1/3)
constexpr double halfBand = 1.122462048309373;     // 2^(1/6), from a band's centre to its edges
constexpr double frameSeconds = 0.02;
constexpr double spanSeconds = 0.5;
/// Zero-padded, so that even the lowest band is several bins wide.
constexpr std::size_t transformSize = 4096;
/// A band and frame holding less than this share of the sound's power counts as silent.
constexpr double floorDb = -80.0;

using Complex = std::complex<double>;

/// An in-place radix-2 transform; the size is a power of two.
void transform(std::vector<Complex>& values) {
    const std::size_t size = values.size();
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const Complex turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            Complex twiddle = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
                const Complex even = values[start + k];
                const Complex odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

/// A Hann window, which keeps a loud band from leaking into its quiet neighbours.
std::vector<double> window(std::size_t length) {
    std::vector<double> weights(length);
    for (std::size_t i = 0; i < length; ++i)
        weights[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                          static_cast<double>(length));
    return weights;
}

/// The power in each band of one frame, from the bins whose centres fall inside the band's edges.
void addFrame(std::span<const float> frame, const std::vector<double>& weights, int sampleRate,
              std::vector<double>& powers) {
    std::vector<Complex> values(transformSize);
    for (std::size_t i = 0; i < frame.size(); ++i) values[i] = frame[i] * weights[i];
    transform(values);
    const double binHertz = static_cast<double>(sampleRate) / transformSize;
    for (double centre = lowestBand; centre <= highestBand * 1.01; centre *= thirdOctave) {
        const auto first = static_cast<std::size_t>(std::ceil(centre / halfBand / binHertz));
        const auto last = static_cast<std::size_t>(std::ceil(centre * halfBand / binHertz));
        double power = 0.0;
        for (std::size_t bin = first; bin < last; ++bin) power += std::norm(values[bin]);
        powers.push_back(power);
    }
}

} // namespace

std::vector<double> bandFrames(std::span<const float> mono, int sampleRate) {
    const auto frameLength = static_cast<std::size_t>(std::lround(frameSeconds * sampleRate));
    const auto frames = static_cast<std::size_t>(std::lround(spanSeconds / frameSeconds));
    const std::vector<double> weights = window(frameLength);
    std::vector<float> span(frameLength * frames);
    std::copy_n(mono.begin(), std::min(mono.size(), span.size()), span.begin());
    std::vector<double> powers;
    for (std::size_t frame = 0; frame < frames; ++frame)
        addFrame(std::span(span).subspan(frame * frameLength, frameLength), weights, sampleRate, powers);
    double total = 0.0;
    for (const double power : powers) total += power;
    for (double& power : powers) power = std::max(10.0 * std::log10(power / std::max(total, 1e-30)), floorDb);
    return powers;
}

double spectralDistance(const std::vector<double>& first, const std::vector<double>& second) {
    double sum = 0.0;
    for (std::size_t band = 0; band < first.size(); ++band) sum += std::pow(first[band] - second[band], 2);
    return std::sqrt(sum / static_cast<double>(first.size()));
}

} // namespace tf::bench
