/*
 * Turns an arena description into a tree of game objects below one root. Scenery and hazards go
 * through Slices, which files a new object under the upright slice that its place falls in, while
 * machinery and the arena's limits hang directly from the root. Landforms are cut to the same
 * strips as the slices and painted, and get colliders only when they are ground. Decorations come
 * from scatterOver, for ground of earth alone.
 */
#include "content/world/landscape.h"

#include "content/world/depths.h"
#include "content/world/hazards.h"
#include "content/world/machinery.h"
#include "content/world/scatter.h"
#include "content/world/surfaces.h"
#include "engine/scene/game_object.h"
#include "world/biome.h"
#include "world/color_terrain.h"
#include "world/sway.h"

#include <cmath>
#include <map>

namespace tf {
namespace {

constexpr float wallBrightness = 0.74f;

/// All that stands still is cut into upright slices, which are what a collapsing world loses one by one.
class Slices {
public:
    explicit Slices(GameObject& root) : root_(root) {}

    // Strips are centred on multiples of 35 and use the same rounding as add, so that a strip and
    // the slice there match. Bounds from x = -20 to 40 give the indices -1 to 1, and so three
    // strips from -52.5 to 52.5.
    static std::vector<Strip> across(const Rect& area) {
        std::vector<Strip> strips;
        for (int i = indexAt(area.min.x); i <= indexAt(area.max.x); ++i)
            strips.push_back({middleOf(i) - width / 2, middleOf(i) + width / 2});
        return strips;
    }

    /// A new object at a place in the arena, which falls with the slice there.
    GameObject& add(std::string_view name, Vec2 at) {
        const int index = indexAt(at.x);
        // Looking up a new index puts a null pointer into the map, and the reference lets the new
        // slice be stored in that same entry. Slices thus exist only where something stands.
        GameObject*& slice = slices_[index];
        if (!slice) {
            slice = &root_.addChild("Slice", axis::right * middleOf(index));
            makeCollapsible(*slice);
        }
        // The place is relative to the root but a child's position is relative to its slice, so
        // the slice's own is taken off. At x = 40 the slice stands at 35 and the child at 5 within
        // it.
        return slice->addChild(name, flat(at) - slice->localPosition());
    }

private:
    static constexpr float width = 35;

    static int indexAt(float x) { return static_cast<int>(std::lround(x / width)); }
    static float middleOf(int index) { return static_cast<float>(index) * width; }

    GameObject& root_;
    std::map<int, GameObject*> slices_;
};

/// Bots aim their hooks at a piece's pivot, so it should lie in the piece.
Vec2 middleOf(const std::vector<Polygon>& parts) {
    Polygon corners;
    for (const Polygon& part : parts) corners.insert(corners.end(), part.begin(), part.end());
    return boundsOf(corners).centre();
}

enum class Role { ground, wall };

// The shading is a copy, so lowering its depth after each landform leaves the caller's alone.
// Ground starts at 4 and goes on with 3.98 and 3.96.
void addLandforms(Slices& slices, const std::vector<Landform>& landforms, Role role, Shading shading) {
    for (const Landform& land : landforms) {
        for (const Strip strip : Slices::across(boundsOf(land.outline))) {
            const std::vector<Polygon> parts = trapezoidsOf(land.outline, strip);
            // Bounds that end right on a strip's edge, such as x = 17.5, round up to a strip that
            // may hold nothing of the outline. This must come before the pivot, since boundsOf
            // reads the first corner.
            if (parts.empty()) continue;
            // The centre of what lies in the strip is in the strip too, so add files the piece
            // under the matching slice.
            const Vec2 pivot = middleOf(parts);
            GameObject& piece = slices.add(role == Role::ground ? "Ground" : "Wall", pivot);
            paintLandform(piece, land, strip, pivot, shading);
            if (role == Role::ground)
                makeSolid(piece, land.substance, convexCoverOf(land.outline, strip), pivot);
        }
        shading.depth -= depths::step;
    }
}

void addDecoration(Slices& slices, const Decoration& decoration) {
    GameObject& piece = slices.add("Decoration", decoration.at);
    piece.setLocalScale({decoration.scale, 1});
    auto& look = piece.add<ColorTerrain>();
    look.subtype = decoration.variant;
    switch (decoration.kind) {
    case Decoration::Kind::plant: look.type = ColorTerrain::Type::detail; break;
    case Decoration::Kind::tree: look.type = ColorTerrain::Type::tree; break;
    case Decoration::Kind::rock:
        look.type = ColorTerrain::Type::rock;
        // Rock subtypes follow those of the plants: if there were 8 plants, rock variant 2 would
        // become subtype 10.
        look.subtype += Biome::plantCount;
        break;
    case Decoration::Kind::vines:
        addPicture(piece, "ground/vines", axis::forward * depths::plants, groundParts::grass);
        break;
    }
}

void addProp(Slices& slices, const Prop& prop) {
    GameObject& piece = slices.add("Prop", prop.at);
    addPicture(piece, "props/" + prop.art,
               axis::forward * (prop.inFront ? depths::frontProps : depths::props));
    if (prop.spin != 0) piece.add<Revolve>(prop.spin);
}

void addScenery(Slices& slices, const Arena& arena) {
    addLandforms(slices, arena.walls, Role::wall, {depths::walls, wallBrightness, arena.seaLevel});
    addLandforms(slices, arena.ground, Role::ground, {depths::ground, 1, arena.seaLevel});
    for (const Landform& land : arena.ground)
        if (land.substance == Substance::earth)
            for (const Decoration& decoration : scatterOver(land, arena)) addDecoration(slices, decoration);
    for (const Prop& prop : arena.props) addProp(slices, prop);
}

void addHazards(Slices& slices, const Arena& arena) {
    // A row or pool belongs as a whole to the slice at its middle, even where it reaches into the
    // next one.
    for (const Segment& row : arena.spikes) buildSpikes(slices.add("Spikes", row.at(0.5f)), row);
    for (const LavaPool& pool : arena.lavaPools) buildLavaPool(slices.add("KillPlayers", pool.at), pool);
}

// These pieces bypass the slices because they move by themselves. The builders of those that start
// out fixed make them collapsible one by one.
void addMachinery(GameObject& root, const Arena& arena) {
    const auto add = [&](std::string_view name, Vec2 at) -> GameObject& {
        return root.addChild(name, flat(at));
    };
    for (const HangingPlatform& platform : arena.platforms)
        buildHangingPlatform(add("Hanger", platform.at), platform);
    for (const Spinner& spinner : arena.spinners) buildSpinner(add("Spinner", spinner.at), spinner);
    for (const Ledge& ledge : arena.ledges) buildLedge(add("Ledge", ledge.at), ledge);
    for (const Vec2 at : arena.stalactites) buildStalactite(add("Stalactite", at));
    for (const Vec2 at : arena.crates) buildCrate(add("Crate", at));
    for (const Vec2 at : arena.weapons) buildWeaponSpawn(add("Weapon Spawn", at));
}

} // namespace

void buildLandscape(GameObject& root, const Arena& arena) {
    // Needed only while building: the slices stay below the root when this index of them is gone.
    // Scenery and hazards must share it, so that spikes fall together with the ground of their
    // slice.
    Slices slices(root);
    addScenery(slices, arena);
    addHazards(slices, arena);
    addMachinery(root, arena);
    addLimits(root, arena);
}

} // namespace tf
