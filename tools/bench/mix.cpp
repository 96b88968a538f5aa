#include "bench/band_spectrum.h"
#include "bench/brawl.h"
#include "bench/fight_figures.h"
#include "bench/level_fight.h"
#include "bench/mix_measures.h"
#include "bench/scenarios.h"
#include "combat/body_hit.h"
#include "combat/damage_dealer.h"
#include "combat/health_ai.h"
#include "combat/shoot_ai.h"
#include "combat/weapon_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "shared/listener.h"
#include "shared/sync_data.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tf::bench {
namespace {

constexpr float secondsMixed = 60.0f;

/// The brawl's sound over one minute, as the host's player hears it with the default settings.
Stereo recordBrawl(bool withMusic) {
    Brawl brawl({}, [](int, GameSetup& setup) { setup.audioOutput = AudioOutput::recorded; });
    Game& game = brawl.game().game();
    if (!withMusic) brawl.game().shared<SyncData>().volume = 0.0f;
    const std::size_t before = game.audio().recording().size();
    for (int frame = 0; frame < std::lround(secondsMixed / TestGame::frameLength); ++frame) brawl.step();
    const std::vector<float>& all = game.audio().recording();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

/// What the first run has over the second, when the two are alike to the sample but for the music. The
/// output's limiter bends that a little where it works, which changes the figures by less than 0.01 dB.
Stereo musicOf(const Stereo& full, const Stereo& effects) {
    Stereo music(std::min(full.size(), effects.size()));
    for (std::size_t i = 0; i < music.size(); ++i) music[i] = full[i] - effects[i];
    return music;
}

/// The loudest that an event reaches a listener who stands where it happens, over several plays.
double peakAtListener(TestGame& game, const std::vector<std::pair<AudioClip, Loudness>>& event) {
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

/// Every take of a sound, as it is in its file.
std::vector<std::vector<float>> takesOf(Studio& studio, const std::string& name) {
    std::vector<std::vector<float>> takes;
    for (int take = 0; take < studio.takes(AudioClip(name)); ++take)
        takes.push_back(monoOf(studio.render({.clip = AudioClip(name), .take = take})));
    return takes;
}

/// Of the impacts' files, the smallest share of power above 1 kHz.
double impactBrightShare(const std::string& folder) {
    constexpr double bright = 1000.0;
    Studio studio(folder);
    double smallest = 1.0;
    for (const char* impact : {"fighter/punch", "fighter/splat", "fighter/land", "fighter/death",
                               "fighter/pod_explosion", "shots/cannon"})
        for (const auto& take : takesOf(studio, impact))
            smallest = std::min(smallest, shareAbove(take, Audio::sampleRate, bright));
    return smallest;
}

/// A gun's colour is the average of its takes'.
std::vector<double> gunSpectrum(Studio& studio, const std::string& shot) {
    std::vector<double> average;
    const auto takes = takesOf(studio, shot);
    for (const auto& take : takes) {
        const std::vector<double> spectrum = bandSpectrum(take, Audio::sampleRate);
        average.resize(spectrum.size());
        for (std::size_t band = 0; band < spectrum.size(); ++band)
            average[band] += spectrum[band] / static_cast<double>(takes.size());
    }
    return average;
}

/// The median over the guns of how far each one's colour lies from its nearest other gun's.
///
/// A gun's colour is its shot's level in the 24 thirds of an octave from 63 Hz to 12.5 kHz, each band
/// measured through a two-pole band-pass over the whole file, in dB relative to the file's total power,
/// averaged over the takes. The distance between two guns is the root mean square of their 24 band
/// differences.
///
/// Band levels without the power normalisation, band edges cut sharp from the spectrum, a wider range of
/// bands, the largest or the mean band difference, and bands taken over the loudest 100 ms or over 20 to 100
/// ms frames were all tried on the old sounds. None of them gave the earlier measurement of 7.8 dB together
/// with its nearest pairs, so this one stays, and figures before and after are comparable. It is a strict
/// scale: the band-passes' skirts let each band hear its neighbours, so sixteen decaying sines spread evenly
/// over the bands, as far apart in colour as sixteen sounds can be, read only 4.7 dB.
double gunDistinctness(TestGame& game) {
    std::set<std::string> shots;
    for (const auto& entry : game.shared<WeaponCatalogue>().entries())
        if (entry.WeaponItem.shot) shots.insert(entry.WeaponItem.shot.name());
    Studio studio(game.game().assetFolder() + "/audio");
    std::vector<std::vector<double>> spectra;
    for (const std::string& shot : shots) spectra.push_back(gunSpectrum(studio, shot));
    std::vector<double> nearest;
    for (std::size_t gun = 0; gun < spectra.size(); ++gun) {
        double closest = INFINITY;
        for (std::size_t other = 0; other < spectra.size(); ++other)
            if (other != gun) closest = std::min(closest, spectralDistance(spectra[gun], spectra[other]));
        nearest.push_back(closest);
    }
    return median(nearest);
}

void reportBrawl() {
    const Stereo full = recordBrawl(true);
    const Stereo effects = recordBrawl(false);
    report("effects_over_music_db", medianLevel(effects) - medianLevel(musicOf(full, effects)));
    report("clipped_samples", static_cast<double>(clipped(full)));
    report("punch_minus_death_db", punchMinusDeath());
    report("stereo_correlation", correlation(effects));
}

void reportLevelOne() {
    const FightSound full = fightLevelOne(true);
    const FightSound effects = fightLevelOne(false);
    // The ambience counts with the music, as the bed that the fight is heard over.
    const double musicLevel = medianLevel(musicOf(full.samples, effects.samples));
    Plays plays(full);
    Plays effectPlays(effects);
    const HitFigures hits = hitFigures(full, plays, musicLevel);
    report("level1_effects_over_music_db", medianLevel(effects.samples) - musicLevel);
    report("level1_clipped_samples", static_cast<double>(clipped(full.samples)));
    report("level1_stereo_correlation", correlation(effects.samples));
    report("hit_over_music_db", hits.overMusic);
    report("hit_minus_shot_db", hits.minusShot);
    report("repeat_similarity", repeatSimilarity(effects, effectPlays));
    report("unheard_actions", unheardActions(effects, effectPlays));
    describeEvents(effects, effectPlays);
}

} // namespace

void mix() {
    reportBrawl();
    reportLevelOne();
    TestGame game;
    report("impact_bright_share", impactBrightShare(game.game().assetFolder() + "/audio"));
    report("gun_distinctness_db", gunDistinctness(game));
}

} // namespace tf::bench
