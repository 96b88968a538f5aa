#pragma once

#include "bench/level_fight.h"

#include <map>
#include <optional>

namespace tf::bench {

/// Every play of a minute's fight, each rendered alone once.
class Plays final {
public:
    explicit Plays(const FightSound& fight) : fight_(fight), studio_(fight.audioFolder) {}

    const Stereo& alone(std::size_t play);
    /// Its loudest 100 ms, in dB of full scale.
    double level(std::size_t play) { return loudestLevel(alone(play)); }
    /// The loudest play around an action that tells it, if any.
    std::optional<std::size_t> of(const Happening& happening);

private:
    const FightSound& fight_;
    Studio studio_;
    std::map<std::size_t, Stereo> rendered_;
};

struct HitFigures {
    double overMusic = 0.0;
    double minusShot = 0.0;
};

/// The median of the listener's hits on its foe, each against the shot before it and against the music.
HitFigures hitFigures(const FightSound& fight, Plays& plays, double musicLevel);
/// How many kinds of action that happened never made a sound that the listener heard. Each kind's count
/// goes to the error output.
int unheardActions(const FightSound& fight, Plays& plays);
/// Each event's plays, takes and loudness at the listener, to the error output.
void describeEvents(const FightSound& fight, Plays& plays);
/// The median, over events, of how alike successive plays of one event sound.
double repeatSimilarity(const FightSound& fight, Plays& plays);

} // namespace tf::bench
