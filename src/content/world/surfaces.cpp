/*
 * Turns outlines into child objects that show ground or liquid, and into the colliders of solid
 * ground. A substance picks its look from a table; the tile fills the shape, the trims follow its
 * outline, and each mesh that is not empty becomes a child with a renderer. Picture and colliders
 * are made by separate calls, both of which shift the outline by the negative origin, so they need
 * the same origin to coincide.
 */
#include "content/world/surfaces.h"

#include "content/world/surface_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "shared/names.h"
#include "world/color_terrain.h"

namespace tf {
namespace {

struct Look {
    std::string_view part;
    Tile tile;
    Trim edge;
};

constexpr Trim softEdge{"edge_soft", 0.3f, 2.6f};
constexpr Trim hardEdge{"edge_hard", 0.3f, 0.9f};
constexpr Trim steelEdge{"edge_steel", 0.3f, 1.3f};
constexpr Trim grass{"grass", 1.1f, 4.6f};
constexpr Trim waves{"hazards/water", 0.6f, 7.5f};
constexpr Trim lavaWaves{"hazards/lava", 4.5f, 7.5f};

/// In the order of Substance.
constexpr Look looks[] = {
    {groundParts::earth, {"earth", 32}, softEdge}, {groundParts::stone, {"stone", 24}, hardEdge},
    {"Steel", {"steel", 16}, steelEdge},           {"Wood", {"wood", 16}, hardEdge},
    {"Cracked", {"cracked", 16}, hardEdge},
};

/// Ground is fully lit above this height, and keeps this share of its light at the bottom.
constexpr float litAbove = -12;
constexpr float deepBrightness = 0.62f;
constexpr float slabRounding = 0.8f;
constexpr Strip everywhere{-1000, 1000};

float fullThickness(Vec2) {
    return 1;
}

/// Grass thins out as the ground steepens.
float grassThickness(Vec2 outward) {
    // None at 0.2 or below, so walls and ceilings stay bare; all of it from 0.7 up, and half at
    // 0.45.
    return glm::smoothstep(0.2f, 0.7f, outward.y);
}

void addMesh(GameObject& piece, std::string_view name, Vec3 at, const std::string& art, Mesh mesh) {
    if (mesh.triangles.empty()) return;
    auto& renderer = piece.addChild(name, at).add<MeshRenderer>();
    renderer.sprite = Sprite("world/" + art);
    // The new child is already counted, so later meshes of a piece get a higher order: fill, edge,
    // then grass.
    renderer.order = piece.childCount();
    renderer.setMesh(std::move(mesh));
}

} // namespace

void paintLandform(GameObject& piece, const Landform& land, Strip strip, Vec2 origin,
                   const Shading& shading) {
    const Look& look = looks[static_cast<int>(land.substance)];
    const auto brightness = [&](float y) {
        // With darkestAt at -40, a vertex at -26 is 14 / 28 = 0.5 lit and gets 0.81 of the
        // brightness. Heights are the outline's, before the shift by the origin.
        const float lit = shading.darkestAt ? (y - *shading.darkestAt) / (litAbove - *shading.darkestAt) : 1;
        return shading.brightness * lerp(deepBrightness, 1.0f, lit);
    };
    const auto add = [&](std::string_view name, std::string_view art, Mesh mesh) {
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const float light = brightness(mesh.vertices[i].y);
            mesh.colors.push_back({light, light, light, 1});
        }
        // The mesh keeps the outline's coordinates and the child's place moves it: with an origin
        // at x 10, a vertex at x 12 lies at x 2 of the piece.
        addMesh(piece, name, {-origin, shading.depth}, "ground/" + std::string(art), std::move(mesh));
    };
    add(look.part, look.tile.sprite, fillMesh(land.outline, strip, look.tile));
    add("Edge", look.edge.sprite, trimMesh(land.outline, strip, look.edge, fullThickness));
    if (land.substance == Substance::earth)
        add(groundParts::grass, grass.sprite, trimMesh(land.outline, strip, grass, grassThickness));
    piece.add<ColorTerrain>();
}

void makeSolid(GameObject& piece, Substance substance, const std::vector<Polygon>& parts, Vec2 origin) {
    piece.setLayer(layers::ground);
    piece.setTag(substance == Substance::steel ? tags::noGrapple : tags::terrainPart);
    for (const Polygon& part : parts) piece.add<Collider>(ConvexShape{shifted(part, -origin)});
}

void buildSlab(GameObject& piece, Substance substance, const Rect& area, float depth) {
    // Only the picture has rounded corners; the collider keeps the full rectangle. Without
    // darkestAt the slab is evenly lit, wherever it moves.
    paintLandform(piece, {substance, rounded(rectangle(area), slabRounding)}, everywhere, {}, {depth});
    makeSolid(piece, substance, {rectangle(area)});
}

SpriteRenderer& addPicture(GameObject& parent, std::string_view art, Vec3 at, std::string_view name) {
    auto& picture = parent.addChild(name, at).add<SpriteRenderer>(Sprite("world/" + std::string(art)));
    picture.material.keepAccents = true;
    return picture;
}

void paintLiquid(GameObject& piece, Liquid liquid, const Rect& area) {
    const Trim& surface = liquid == Liquid::lava ? lavaWaves : waves;
    addMesh(piece, "Liquid", {}, std::string(surface.sprite), liquidMesh(area, surface));
}

} // namespace tf
