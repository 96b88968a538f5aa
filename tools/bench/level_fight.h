#pragma once

#include "bench/action_watch.h"
#include "bench/mix_measures.h"

namespace tf::bench {

/// One effect as the listener heard it start.
struct HeardPlay {
    Playback playback;
    int frame;
};

/// What a minute of a fight sounded like to the player in it.
struct FightSound {
    Stereo samples;
    std::vector<HeardPlay> plays;
    std::vector<Happening> happenings;
    std::string audioFolder;
};

/// The first level and its one bot, fought by the scripted player, who also switches weapons by key and by
/// wheel and reloads now and then, from the pods' descent on. The bed is the music and the biome's ambience
/// under it.
FightSound fightLevelOne(bool withBed);

} // namespace tf::bench
