#include "bench/brawl.h"
#include "bench/scenarios.h"
#include "combat/body_hit.h"
#include "combat/damage_dealer.h"
#include "combat/health_ai.h"
#include "combat/shoot_ai.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "shared/listener.h"
#include "shared/sync_data.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tf::bench {
namespace {

constexpr float secondsMixed = 60.0f;
constexpr std::size_t windowFrames = Audio::sampleRate / 10;
/// Quieter windows count as silence, which has no level to compare.
constexpr double silence = -90.0;

/// Hears every effect that the game starts.
class Ear final : public Component {
public:
    std::map<std::string, Playback> last;
    int plays = 0;
    int repeats = 0;

    void hear(const Playback& sound) {
        const auto [entry, first] = last.try_emplace(sound.clip.name(), sound);
        if (first) return;
        ++plays;
        repeats += entry->second.pitch == sound.pitch && entry->second.gain == sound.gain;
        entry->second = sound;
    }
};

struct Mix {
    std::vector<float> samples; ///< Left and right by turns.
    double identicalRepeats = 0.0;
};

/// The brawl's sound over one minute, as the host's player hears it with the default settings.
Mix record(bool withMusic) {
    Brawl brawl({}, [](GameSetup& setup) { setup.audioOutput = AudioOutput::recorded; });
    Game& game = brawl.game().game();
    if (!withMusic) brawl.game().shared<SyncData>().volume = 0.0f;
    Ear& ear = brawl.game().scene().create("Ear").add<Ear>();
    game.audio().played.connect(ear, &Ear::hear);

    const std::size_t before = game.audio().recording().size();
    for (int frame = 0; frame < std::lround(secondsMixed / TestGame::frameLength); ++frame) brawl.step();
    const std::vector<float>& all = game.audio().recording();
    return {{all.begin() + static_cast<std::ptrdiff_t>(before), all.end()},
            ear.plays ? static_cast<double>(ear.repeats) / ear.plays : 0.0};
}

double decibels(double power) {
    return 10.0 * std::log10(std::max(power, 1e-30));
}

/// The median level of the sounding 100 ms windows, in dB of full scale.
double medianLevel(std::span<const float> samples) {
    std::vector<double> levels;
    for (std::size_t start = 0; start + 2 * windowFrames <= samples.size(); start += 2 * windowFrames) {
        double power = 0.0;
        for (const float sample : samples.subspan(start, 2 * windowFrames)) power += sample * sample;
        const double level = decibels(power / (2 * windowFrames));
        if (level > silence) levels.push_back(level);
    }
    if (levels.empty()) return silence;
    std::ranges::nth_element(levels, levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2));
    return levels[levels.size() / 2];
}

double correlation(std::span<const float> samples) {
    double left = 0.0, right = 0.0, both = 0.0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        left += samples[i] * samples[i];
        right += samples[i + 1] * samples[i + 1];
        both += samples[i] * samples[i + 1];
    }
    return both / std::sqrt(std::max(left * right, 1e-30));
}

/// Full scale, as a 16-bit output would give it.
long clipped(std::span<const float> samples) {
    constexpr float fullScale = 32767.0f / 32768.0f;
    return std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= fullScale; });
}

struct Sound {
    AudioClip clip;
    Loudness loudness;
};

/// The loudest that an event reaches a listener who stands where it happens, over several plays.
double peakAtListener(TestGame& game, const std::vector<Sound>& event) {
    constexpr int plays = 8;
    constexpr float playSeconds = 3.0f;
    auto& source = game.scene().create("Sound").add<AudioSource>();
    source.object().setPosition(findListener(game.scene())->position());
    float peak = 0.0f;
    for (int play = 0; play < plays; ++play) {
        Audio audio(game.game().assetFolder() + "/audio", AudioOutput::recorded);
        for (const auto& [clip, loudness] : event)
            audio.play(clip, {heardVolume(source, loudness)}, Playing::varied);
        audio.update(playSeconds);
        for (const float sample : audio.recording()) peak = std::max(peak, std::abs(sample));
    }
    return 20.0 * std::log10(std::max(peak, 1e-15f));
}

/// A punch is the swing and the smack of the fist landing.
double punchMinusDeath() {
    Brawl brawl(1);
    Scene& scene = brawl.game().scene();
    const double punch =
        peakAtListener(brawl.game(), {{scene.first<ShootAI>()->punch, {ShootAI::punchLoudness}},
                                      {scene.first<DamageDealer>()->splat, hitLoudness}});
    const double death =
        peakAtListener(brawl.game(), {{scene.first<HealthAI>()->explosion, HealthAI::deathLoudness}});
    return punch - death;
}

} // namespace

void mix() {
    const Mix full = record(true);
    const Mix effects = record(false);
    // The runs are alike to the sample, so what the first has over the second is the music. The output's
    // limiter bends that a little where it works, which changes the figure by less than 0.01 dB.
    std::vector<float> music(std::min(full.samples.size(), effects.samples.size()));
    for (std::size_t i = 0; i < music.size(); ++i) music[i] = full.samples[i] - effects.samples[i];

    report("effects_over_music_db", medianLevel(effects.samples) - medianLevel(music));
    report("clipped_samples", static_cast<double>(clipped(full.samples)));
    report("punch_minus_death_db", punchMinusDeath());
    report("stereo_correlation", correlation(effects.samples));
    report("identical_repeats", effects.identicalRepeats);
}

} // namespace tf::bench
