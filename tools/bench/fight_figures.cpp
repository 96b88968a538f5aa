/*
 * Turns a recorded fight into figures by matching what happened with the sounds that started
 * around it. `Plays` renders single plays on demand and keeps them, and the functions share that
 * store, so it must be built from the same fight that they are given: both use the same play
 * indices. The hit and unheard figures go from happenings to plays, while the similarity and the
 * event table group all audible plays by clip name. Happenings must come in time order, because
 * the last shot and the start of a descent are remembered along the way.
 */
#include "bench/fight_figures.h"

#include "engine/core/log.h"

#include <algorithm>
#include <map>

namespace tf::bench {
namespace {

/// Quieter than this, a sound is not heard at all.
constexpr double inaudible = -60.0;
/// A sound that starts this many frames before or after an action tells it.
constexpr int framesBefore = 2;
constexpr int framesAfter = 12;
/// Successive plays are compared over their first moments, where the ear tells takes apart.
constexpr std::size_t comparedFrames = Audio::sampleRate / 2;

// A prefix is enough, so one listed start can cover several clips.
bool tells(Action action, const std::string& clip) {
    return std::ranges::any_of(infoOf(action).sounds,
                               [&](std::string_view start) { return clip.starts_with(start); });
}

} // namespace

// Renders a play on its first request only. References into a std::map stay valid as entries are
// added, so callers may hold one play while another is rendered.
const Stereo& Plays::alone(std::size_t play) {
    auto [entry, isNew] = rendered_.try_emplace(play);
    if (isNew) entry->second = studio_.render(fight_.plays[play].playback);
    return entry->second;
}

std::optional<std::size_t> Plays::of(const Happening& happening) {
    std::optional<std::size_t> loudest;
    for (std::size_t play = 0; play < fight_.plays.size(); ++play) {
        const HeardPlay& heard = fight_.plays[play];
        // Both ends are included: an action in frame 100 accepts plays from frames 98 to 112. The
        // cheap tests come first, so that only matching plays are rendered.
        if (heard.frame < happening.frame - framesBefore || heard.frame > happening.frame + framesAfter ||
            !tells(happening.action, heard.playback.clip.name()))
            continue;
        // On a tie the earlier play stays.
        if (!loudest || level(play) > level(*loudest)) loudest = play;
    }
    return loudest;
}

HitFigures hitFigures(const FightSound& fight, Plays& plays, double musicLevel) {
    std::vector<double> overMusic, minusShot;
    std::optional<double> lastShot;
    for (const Happening& happening : fight.happenings) {
        const auto play = plays.of(happening);
        if (happening.action == Action::shot && play) lastShot = plays.level(*play);
        if (happening.action != Action::hit || !happening.byListener || !play) continue;
        overMusic.push_back(plays.level(*play) - musicLevel);
        // With music at -30 dB, a shot at -20 and a hit at -24, the hit gives 6 over the music and
        // -4 against the shot. A hit before any matched shot enters the first list only.
        if (lastShot) minusShot.push_back(plays.level(*play) - *lastShot);
    }
    return {median(overMusic), median(minusShot)};
}

int unheardActions(const FightSound& fight, Plays& plays) {
    std::map<Action, std::pair<int, int>> heardOfDone;
    std::optional<int> descentStart;
    for (const Happening& happening : fight.happenings) {
        auto& [heard, done] = heardOfDone[happening.action];
        ++done;
        if (happening.action == Action::podDescent) {
            descentStart = happening.frame;
            continue;
        }
        const auto play = plays.of(happening);
        bool isHeard = play && plays.level(*play) > inaudible;
        // The engine is one looped sound whose volume follows the pod, so it is heard in the mix itself.
        if (happening.action == Action::podLanding && descentStart) {
            // Samples of both channels alternate, hence the factor of 2. It is applied after the
            // cast, so the index is even and starts on a whole stereo frame.
            const std::size_t from = 2 * static_cast<std::size_t>(*descentStart * Audio::sampleRate / 60);
            const std::size_t to = 2 * static_cast<std::size_t>(happening.frame * Audio::sampleRate / 60);
            // The descent is judged at landing, when its length is known; one that never lands
            // stays unheard. Adding to the map leaves the reference `heard` valid.
            heardOfDone[Action::podDescent].first +=
                to > from && medianLevel(std::span(fight.samples).subspan(from, to - from)) > inaudible;
        }
        heard += isHeard;
    }
    int unheard = 0;
    for (const auto& [action, counts] : heardOfDone) {
        fmt::print(stderr, "{:>16}: {} of {} heard\n", infoOf(action).name, counts.first, counts.second);
        // One heard instance is enough for a kind: 1 of 10 does not count as unheard.
        unheard += counts.first == 0;
    }
    return unheard;
}

double repeatSimilarity(const FightSound& fight, Plays& plays) {
    std::map<std::string, std::vector<std::size_t>> byEvent;
    // A looped sound starts silent and is turned up as it goes; it has no take to compare.
    for (std::size_t play = 0; play < fight.plays.size(); ++play)
        if (plays.level(play) > inaudible) byEvent[fight.plays[play].playback.clip.name()].push_back(play);
    std::vector<double> events;
    for (const auto& [event, each] : byEvent) {
        std::vector<double> pairs;
        // Three plays give two pairs, and a single play gives none, which leaves its event out of
        // the median.
        for (std::size_t i = 1; i < each.size(); ++i) {
            const auto start = [&](std::size_t play) {
                const Stereo& sound = plays.alone(play);
                return std::span(sound).first(std::min(sound.size(), 2 * comparedFrames));
            };
            pairs.push_back(similarity(start(each[i - 1]), start(each[i])));
        }
        if (!pairs.empty()) events.push_back(median(pairs));
    }
    return median(events);
}

void describeEvents(const FightSound& fight, Plays& plays) {
    std::map<std::string, std::vector<double>> levels;
    for (std::size_t play = 0; play < fight.plays.size(); ++play)
        if (plays.level(play) > inaudible)
            levels[fight.plays[play].playback.clip.name()].push_back(plays.level(play));
    Studio studio(fight.audioFolder);
    for (const auto& [event, each] : levels)
        fmt::print(stderr, "{:>24}: {} plays, {} takes, median loudest 100 ms {:.1f} dBFS\n", event,
                   each.size(), studio.takes(AudioClip(event)), median(each));
}

} // namespace tf::bench
