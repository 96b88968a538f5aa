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

/// A sound's colour through time is the average of its takes'.
std::vector<double> colourOf(Studio& studio, const std::string& sound) {
    std::vector<double> average;
    const auto takes = takesOf(studio, sound);
    for (const auto& take : takes) {
        const std::vector<double> spectrum = bandFrames(take, Audio::sampleRate);
        average.resize(spectrum.size());
        for (std::size_t band = 0; band < spectrum.size(); ++band)
            average[band] += spectrum[band] / static_cast<double>(takes.size());
    }
    return average;
}

/// The median over the guns of how far each one's shot lies from its nearest other gun's.
///
/// A shot is measured by its band levels frame by frame over its first half second (see `bandFrames`), so
/// that guns differ by their attack, body and tail as well as by their colour. The distance between two guns
/// is the root mean square of the differences over all bands and frames. The shots of commit 62f71c9, before
/// any gun had a recipe of its own, read 7.75 dB.
double gunDistinctness(TestGame& game) {
    std::set<std::string> shots;
    for (const auto& entry : game.shared<WeaponCatalogue>().entries())
        if (entry.WeaponItem.shot) shots.insert(entry.WeaponItem.shot.name());
    Studio studio(game.game().assetFolder() + "/audio");
    std::vector<std::vector<double>> spectra;
    for (const std::string& shot : shots) spectra.push_back(colourOf(studio, shot));
    std::vector<double> nearest;
    for (std::size_t gun = 0; gun < spectra.size(); ++gun) {
        double closest = INFINITY;
        for (std::size_t other = 0; other < spectra.size(); ++other)
            if (other != gun) closest = std::min(closest, spectralDistance(spectra[gun], spectra[other]));
        nearest.push_back(closest);
    }
    return median(nearest);
}

/// How far the cannon's shot lies from a pod's landing, measured as the guns are, since both are big blasts
/// that must not be taken for one another.
double cannonFromPodLanding(const std::string& folder) {
    Studio studio(folder);
    return spectralDistance(colourOf(studio, "shots/cannon"), colourOf(studio, "fighter/pod_explosion"));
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
    report("cannon_from_pod_landing_db", cannonFromPodLanding(game.game().assetFolder() + "/audio"));
}

} // namespace tf::bench
