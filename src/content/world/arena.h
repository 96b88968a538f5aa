#pragma once

#include "content/world/polygon.h"

#include <string>

namespace tf {

class Definition;

/// Earth grows grass, steel refuses the grapple hook, and cracked stone is what crumbling ledges are made of.
enum class Substance { earth, stone, steel, wood, cracked };
enum class Liquid { water, lava };

/// A body of ground or a wall behind the action.
struct Landform {
    Substance substance = Substance::earth;
    /// Clockwise, with its corners already rounded.
    Polygon outline;
};

/// Swings on two chains, from a ceiling or from balloons.
struct HangingPlatform {
    Vec2 at;
    float width;
    float chain;
    bool balloon;
};

struct Spinner {
    Vec2 at;
    float radius;
    int arms;
    /// Radians per second, anticlockwise.
    float speed;
};

/// Gives way a moment after it is stepped on.
struct Ledge {
    Vec2 at;
    float width;
};

/// Kills a human and throws a bot back out.
struct LavaPool {
    Vec2 at;
    float width;
    float depth;
};

struct Prop {
    std::string art;
    Vec2 at;
    /// Degrees per second, anticlockwise.
    float spin = 0;
    /// Drawn on the ground instead of behind it.
    bool inFront = false;
};

/// One file of assets/arenas. Positions are the world's: the arena is centred on x = 0, and fighters arrive
/// at y = 0. The `at` of a platform, ledge or pool is the middle of its surface.
struct Arena {
    /// Throws a DefinitionError for a file that is malformed, or in which a fighter could not arrive safely.
    static Arena from(const Definition& file);

    bool isSolidAt(Vec2 point) const;
    /// What the invisible walls, the sky and the sea close in.
    Rect interior() const;

    std::string name;
    /// Offered as a free-for-all map as well as played as a campaign level.
    bool freeForAll = false;

    // The campaign level that is played here.
    int numBots = 1;
    int health = 100;
    int botHealth = 100;
    int gameMode = 0;

    float width = 0;
    float sky = 0;
    float seaLevel = 0;
    Liquid sea = Liquid::water;

    std::vector<Landform> ground;
    std::vector<Landform> walls;
    std::vector<HangingPlatform> platforms;
    std::vector<Spinner> spinners;
    std::vector<Ledge> ledges;
    std::vector<LavaPool> lavaPools;
    /// Spikes point up from a row that runs to the right, and down from one that runs to the left.
    std::vector<Segment> spikes;
    std::vector<Vec2> stalactites;
    std::vector<Vec2> crates;
    std::vector<Vec2> weapons;
    std::vector<Prop> props;
};

} // namespace tf
