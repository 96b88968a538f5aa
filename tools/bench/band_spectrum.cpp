#include "bench/band_spectrum.h"

#include <cmath>
#include <numbers>

namespace tf::bench {
namespace {

constexpr double lowestBand = 63.0;
constexpr double highestBand = 12500.0;
constexpr double thirdOctave = 1.2599210498948732; // 2^(1/3)
/// The bandwidth of a third of an octave.
constexpr double bandQ = 4.318;

/// The power that a band-pass filter of constant peak gain lets through.
double bandPower(std::span<const float> mono, int sampleRate, double centre) {
    const double w = 2.0 * std::numbers::pi * centre / sampleRate;
    const double alpha = std::sin(w) / (2.0 * bandQ);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0, power = 0.0;
    for (const float x : mono) {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        power += y * y;
    }
    return power;
}

} // namespace

std::vector<double> bandSpectrum(std::span<const float> mono, int sampleRate) {
    std::vector<double> powers;
    double total = 0.0;
    for (double centre = lowestBand; centre <= highestBand * 1.01; centre *= thirdOctave) {
        powers.push_back(bandPower(mono, sampleRate, centre));
        total += powers.back();
    }
    for (double& power : powers) power = 10.0 * std::log10(std::max(power / total, 1e-12));
    return powers;
}

double spectralDistance(const std::vector<double>& first, const std::vector<double>& second) {
    double sum = 0.0;
    for (std::size_t band = 0; band < first.size(); ++band) sum += std::pow(first[band] - second[band], 2);
    return std::sqrt(sum / static_cast<double>(first.size()));
}

} // namespace tf::bench
