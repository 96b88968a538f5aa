#include "content/world/hazards.h"

#include "combat/hazards.h"
#include "content/combat/effects.h"
#include "content/world/depths.h"
#include "content/world/surfaces.h"
#include "engine/physics/collider.h"
#include "shared/names.h"
#include "world/sway.h"

#include <cmath>

namespace tf {
namespace {

constexpr float spikeSpacing = 3;
constexpr float spikeDamage = 12;
constexpr float spikeHeight = 2.6f;

/// How far a body sinks into a liquid before it is stopped and killed.
constexpr float poolSinkDepth = 1.5f;
constexpr float seaSinkDepth = 5;
/// Too thick for anything to be thrown through.
constexpr float limitThickness = 80;
/// How far the sea is drawn beyond the arena, for the widest view from its very end.
constexpr float seaMargin = 130;
constexpr Vec2 swell{2.5f, 0.3f};
constexpr float swellPeriod = 5;

Collider& addBlock(GameObject& piece, const Rect& area) {
    return piece.add<Collider>(BoxShape{{area.size(), limitThickness}}, flat(area.centre()));
}

void addUnseenWall(GameObject& root, const Rect& area) {
    GameObject& wall = root.addChild("Limit");
    wall.setTag(tags::noGrapple);
    addBlock(wall, area).ignoreLayers(1u << layers::projectile);
}

void addSea(GameObject& root, const Arena& arena) {
    const float reach = arena.width / 2 + seaMargin;
    const float bottom = arena.seaLevel - limitThickness;
    GameObject& picture = root.addChild("Sea", axis::forward * depths::sea);
    paintLiquid(picture, arena.sea, {{-reach, bottom}, {reach, arena.seaLevel}});
    picture.add<Sway>(swell, swellPeriod);

    GameObject& killer = root.addChild("Killer");
    killer.setTag("Killer");
    addBlock(killer, {{-reach, bottom}, {reach, arena.seaLevel - seaSinkDepth}});
    auto& kill = killer.add<KillPlayer>();
    kill.endKill = true;
    kill.harm = arena.sea == Liquid::lava ? Harm::lava : Harm::sea;

    // The backdrop looks for ground below the camera, also over open water.
    GameObject& bed = root.addChild("Sea Bed");
    bed.setLayer(layers::ground);
    addBlock(bed, {{-reach, bottom - limitThickness}, {reach, bottom}});
}

} // namespace

void buildSpikes(GameObject& piece, const Segment& row) {
    piece.setLocalAngle(angleOf(row.to - row.from));
    const float reach = row.length() / 2;
    const float count = std::round(row.length() / spikeSpacing);
    for (float spike = 0.5f; spike < count; ++spike)
        addPicture(piece, "hazards/spikes", {row.length() * spike / count - reach, 0, depths::hazards});
    // Sloping ends, so that a bot walks over the row instead of pushing against it.
    const float top = std::max(reach - spikeHeight, 0.0f);
    piece.setLayer(layers::ground);
    piece.add<Collider>(ConvexShape{{{-reach, -1}, {-top, spikeHeight}, {top, spikeHeight}, {reach, -1}}});
    addSpikes(piece, spikeDamage);
}

void buildLavaPool(GameObject& piece, const LavaPool& pool) {
    const Rect area{{-pool.width / 2, -pool.depth}, {pool.width / 2, 0}};
    paintLiquid(piece.addChild("Lava", axis::forward * depths::hazards), Liquid::lava, area);
    addBlock(piece, {area.min, {area.max.x, -poolSinkDepth}});
    piece.add<KillPlayer>();
}

void addLimits(GameObject& root, const Arena& arena) {
    const Rect inner = arena.interior();
    const Rect outer{inner.min - limitThickness, inner.max + limitThickness};
    addUnseenWall(root, {outer.min, {inner.min.x, outer.max.y}});
    addUnseenWall(root, {{inner.max.x, outer.min.y}, outer.max});
    addUnseenWall(root, {{outer.min.x, inner.max.y}, outer.max});
    addSea(root, arena);
}

} // namespace tf
