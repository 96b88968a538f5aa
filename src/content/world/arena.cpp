/*
 * Reads an arena from its definition and refuses values that are out of range or pieces that do
 * not fit together. Each kind of piece has a small reader, and readAll applies it to every entry
 * of a list. The checks across pieces look at the Arena being filled, so limits and pieces must be
 * read before them. A refusal is made on the entry or field at fault.
 */
#include "content/world/arena.h"

#include "engine/services/definition.h"

#include <algorithm>

namespace tf {
namespace {

/// The widest is what a collapsing world leaves standing at the start.
constexpr Bounds arenaWidth{100.0f, 490.0f};
// Limits widths and chain lengths, and its lower end is also the shortest row of spikes.
constexpr Bounds pieceSize{2.0f, 200.0f};
constexpr Bounds healthRange{1, 10000};
// Corner radii used when a landform gives no "round": the first for earth, the second for every
// other substance.
constexpr float earthRounding = 12;
constexpr float builtRounding = 1.5f;

/// The room that arriving fighters need.
constexpr Rect arrivals{{-103, -7}, {102, 7}};

// The element type is whatever `read` returns; the call inside decltype is never run. Entries keep
// the file's order.
template <class Read>
auto readAll(const Definition& file, std::string_view field, Read read) {
    std::vector<decltype(read(file))> all;
    for (const Definition& entry : file.list(field)) all.push_back(read(entry));
    return all;
}

Vec2 readPoint(const Definition& entry) {
    return entry.as<Vec2>();
}

// The outline is turned clockwise first and tested with its sharp corners; rounding comes last.
// Cracked stone is not among the materials a file may name.
Landform readLandform(const Definition& entry) {
    using enum Substance;
    const auto substance = entry["material"].oneOf<Substance>(
        {{"earth", earth}, {"stone", stone}, {"steel", steel}, {"wood", wood}});
    const Polygon corners = clockwise(readAll(entry, "outline", readPoint));
    if (crossesItself(corners)) entry["outline"].refuse("must not cross itself");
    if (areaOf(corners) < 1) entry["outline"].refuse("must enclose an area");
    const float usualRounding = substance == earth ? earthRounding : builtRounding;
    return {substance, rounded(corners, entry.get("round", Bounds{0.0f, 50.0f}, usualRounding))};
}

HangingPlatform readPlatform(const Definition& entry) {
    return {entry.get<Vec2>("at"), entry.get("width", pieceSize), entry.get("chain", pieceSize),
            entry.get("balloon", false)};
}

// A negative speed turns the spinner clockwise.
Spinner readSpinner(const Definition& entry) {
    return {entry.get<Vec2>("at"), entry.get("radius", Bounds{6.0f, 60.0f}), entry.get("arms", Bounds{2, 6}),
            entry.get("speed", Bounds{-5.0f, 5.0f})};
}

Ledge readLedge(const Definition& entry) {
    return {entry.get<Vec2>("at"), entry.get("width", pieceSize)};
}

LavaPool readLavaPool(const Definition& entry) {
    return {entry.get<Vec2>("at"), entry.get("width", pieceSize), entry.get("depth", Bounds{8.0f, 100.0f})};
}

// The ends are kept in the order given, because the row's direction decides whether its spikes
// point up or down.
Segment readSpikes(const Definition& entry) {
    const Segment row{entry.get<Vec2>("from"), entry.get<Vec2>("to")};
    if (row.length() < pieceSize.lowest) entry["to"].refuse("must lie apart from the row's start");
    return row;
}

Prop readProp(const Definition& entry) {
    return {entry.get<std::string>("art"), entry.get<Vec2>("at"),
            entry.get("spin", Bounds{-360.0f, 360.0f}, 0), entry.get("inFront", false)};
}

// Called only for a file with a "level"; otherwise the Arena's defaults stay, such as one bot and
// 100 health.
void readLevel(Arena& arena, const Definition& level) {
    arena.numBots = level.get("bots", Bounds{1, 24});
    arena.health = level.get("health", healthRange);
    arena.botHealth = level.get("botHealth", healthRange);
    arena.gameMode = level.get("mode", Bounds{0, 2});
}

// The sea lies at -20 or lower and the sky at 40 or higher, so neither can reach into the arrival
// band from -7 to 7.
void readLimits(Arena& arena, const Definition& file) {
    arena.width = file.get("width", arenaWidth);
    arena.sky = file.get("sky", Bounds{40.0f, 400.0f});
    arena.seaLevel = file["sea"].get("level", Bounds{-400.0f, -20.0f});
    arena.sea = file["sea"]["liquid"].oneOf<Liquid>({{"water", Liquid::water}, {"lava", Liquid::lava}});
}

// Ground and walls share a reader, but only the ground counts as solid and as a floor.
void readPieces(Arena& arena, const Definition& file) {
    arena.ground = readAll(file, "ground", readLandform);
    arena.walls = readAll(file, "walls", readLandform);
    arena.platforms = readAll(file, "platforms", readPlatform);
    arena.spinners = readAll(file, "spinners", readSpinner);
    arena.ledges = readAll(file, "ledges", readLedge);
    arena.lavaPools = readAll(file, "lavaPools", readLavaPool);
    arena.spikes = readAll(file, "spikes", readSpikes);
    arena.stalactites = readAll(file, "stalactites", readPoint);
    arena.crates = readAll(file, "crates", readPoint);
    arena.weapons = readAll(file, "weapons", readPoint);
    arena.props = readAll(file, "props", readProp);
}

// Looks at one vertical line through the ground. Edges come in pairs from the bottom up, a solid's
// underside and then its top. With the sea at -60, ground from -30 to -10 is a floor, ground from
// -20 to -3 is refused for reaching into the band, and a ceiling from 10 to 40 passes without
// counting as a floor.
void checkArrivalAt(float x, const Arena& arena, const Definition& ground) {
    const std::string place = " at x = " + std::to_string(static_cast<int>(x));
    bool hasFloor = false;
    for (const Landform& landform : arena.ground) {
        const std::vector<Segment> edges = edgesCrossing(landform.outline, x);
        for (std::size_t i = 1; i < edges.size(); i += 2) {
            const float top = edges[i].heightAt(x);
            if (top > arrivals.min.y && edges[i - 1].heightAt(x) < arrivals.max.y)
                ground.refuse("leaves no room for an arriving fighter" + place);
            // One floor above the sea is enough, whichever landform it belongs to.
            hasFloor |= top <= arrivals.min.y && top > arena.seaLevel;
        }
    }
    if (!hasFloor) ground.refuse("has nothing to land on" + place);
}

// The band reaches 103 to the left, so a width below 206 is refused. Each whole x from -103 to 102
// is then tested.
void checkArrivals(const Arena& arena, const Definition& file) {
    if (arena.width / 2 < -arrivals.min.x) file["width"].refuse("is too narrow for arriving fighters");
    for (float x = arrivals.min.x; x <= arrivals.max.x; ++x) checkArrivalAt(x, arena, file["ground"]);
}

void checkWeapons(const Arena& arena, const Definition& file) {
    for (const Definition& point : file.list("weapons"))
        if (arena.isSolidAt(point.as<Vec2>())) point.refuse("lies inside the ground");
}

} // namespace

Arena Arena::from(const Definition& file) {
    Arena arena;
    arena.name = file.get<std::string>("name");
    arena.freeForAll = file.get("freeForAll", false);
    readLimits(arena, file);
    readPieces(arena, file);
    checkWeapons(arena, file);
    // Arrivals are checked only where a campaign level is played, so other arenas may be narrower
    // than 206.
    if (file.has("level")) {
        readLevel(arena, file["level"]);
        checkArrivals(arena, file);
    }
    return arena;
}

// Walls are left out, since they stand behind the action.
bool Arena::isSolidAt(Vec2 point) const {
    return std::ranges::any_of(ground,
                               [point](const Landform& land) { return encloses(land.outline, point); });
}

// With width 300, sea at -60 and sky at 120 this runs from (-150, -60) to (150, 120).
Rect Arena::interior() const {
    return {{-width / 2, seaLevel}, {width / 2, sky}};
}

} // namespace tf
