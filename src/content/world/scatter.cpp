/*
 * Picks places for decorations on one landform. For each habit in turn it walks along x in random
 * gaps, tries the edges crossed there, tops and undersides alike, and keeps the places with
 * footing, room and nothing in the way. A single Dice, seeded from the outline, serves every draw,
 * so the result depends on the order and number of draws.
 */
#include "content/world/scatter.h"

#include "world/biome.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace tf {
namespace {

/// How one kind of decoration spreads.
struct Habit {
    Decoration::Kind kind;
    int variants;
    float leastGap;
    float widestGap;
    /// The free room that it needs. A negative height hangs from the ground's underside.
    Vec2 room;
    /// The level ground that it needs on either side.
    float footing;
};

// Reordering the rows or changing a gap shifts the later draws, and with them the decorations of
// the rows below.
constexpr Habit habits[] = {
    {Decoration::Kind::tree, Biome::treeCount, 15, 46, {5, 24}, 2},
    {Decoration::Kind::rock, Biome::rockCount, 20, 62, {2, 6}, 3.5f},
    {Decoration::Kind::plant, Biome::plantCount, 3.5f, 12, {0.5f, 5}, 1.5f},
    {Decoration::Kind::vines, 1, 7, 24, {1, -12}, 1.5f},
};
// The greatest rise or fall of the ground per unit of distance from the decoration.
constexpr float steepest = 0.45f;
constexpr float sizeSpread = 0.18f;
constexpr float clearOfProps = 6;
constexpr float probeStep = 2;

/// Unlike the standard distributions, gives the same numbers with every standard library.
class Dice {
public:
    explicit Dice(const Polygon& outline)
        : engine_(static_cast<unsigned>(outline.size() + std::abs(outline[0].x))) {
        // Close seeds start this kind of generator with close numbers, so the first few are thrown
        // away.
        engine_.discard(warmUp);
    }

    float between(float low, float high) {
        // The draw runs from 0 to 0.999 and stays below 1, which grow relies on to keep a variant
        // below the count of variants.
        return low + (high - low) * static_cast<float>(engine_() % steps) / steps;
    }

private:
    static constexpr unsigned steps = 1000;
    static constexpr unsigned warmUp = 4;

    std::minstd_rand engine_;
};

bool hasFooting(const Polygon& outline, Vec2 at, const Habit& habit) {
    // Points into the open: up for what stands, down for what hangs. A tree gets 2 * 0.45 = 0.9,
    // so 2 to either side the surface may lie up to 0.9 higher or lower. The sign also makes trees
    // fail on undersides and vines on tops.
    const Vec2 dip{0, std::copysign(habit.footing * steepest, habit.room.y)};
    return std::ranges::all_of(std::array{-habit.footing, habit.footing}, [&](float side) {
        const Vec2 beside = at + Vec2{side, 0};
        return encloses(outline, beside - dip) && !encloses(outline, beside + dip);
    });
}

bool hasRoom(const Arena& arena, Vec2 at, Vec2 room) {
    for (float height = probeStep; height <= std::abs(room.y); height += probeStep)
        for (const float side : {-room.x, room.x})
            if (arena.isSolidAt(at + Vec2{side, std::copysign(height + 1, room.y)})) return false;
    return at.y > arena.seaLevel + 1;
}

bool isTaken(const Arena& arena, Vec2 at) {
    const auto near = [at](Vec2 other) { return glm::distance(at, other) < clearOfProps; };
    const auto floods = [at](const LavaPool& pool) {
        return std::abs(at.x - pool.at.x) < pool.width / 2 && at.y < pool.at.y &&
               at.y > pool.at.y - pool.depth;
    };
    return std::ranges::any_of(arena.props, near, &Prop::at) ||
           std::ranges::any_of(arena.stalactites, near) || std::ranges::any_of(arena.lavaPools, floods) ||
           std::ranges::any_of(arena.spikes,
                               [at](const Segment& row) { return row.distanceTo(at) < clearOfProps; });
}

Decoration grow(const Habit& habit, Vec2 at, Dice& dice) {
    // The first variants are the plain ones, and come up more often.
    const float draw = std::pow(dice.between(0, 1), 1.4f);
    // Between 0.82 and just under 1.18 of the normal size.
    const float size = dice.between(1 - sizeSpread, 1 + sizeSpread);
    // The kind is tested first, so only plants use up this draw.
    const bool mirrored = habit.kind == Decoration::Kind::plant && dice.between(-1, 1) < 0;
    return {habit.kind,
            static_cast<int>(draw * static_cast<float>(habit.variants)),
            at,
            {mirrored ? -size : size, size}};
}

} // namespace

std::vector<Decoration> scatterOver(const Landform& earth, const Arena& arena) {
    const Rect bounds = boundsOf(earth.outline);
    Dice dice(earth.outline);
    std::vector<Decoration> scattered;
    for (const Habit& habit : habits) {
        const auto gap = [&] { return dice.between(habit.leastGap, habit.widestGap); };
        // The first step is half a gap, so that a tree may stand 7.5 to 23 from the left end.
        for (float x = bounds.min.x + gap() / 2; x < bounds.max.x; x += gap()) {
            for (const Segment& edge : edgesCrossing(earth.outline, x)) {
                const Vec2 at{x, edge.heightAt(x)};
                if (hasFooting(earth.outline, at, habit) && hasRoom(arena, at, habit.room) &&
                    !isTaken(arena, at))
                    scattered.push_back(grow(habit, at, dice));
            }
        }
    }
    return scattered;
}

} // namespace tf
