#include "content/world/block_scene.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "world/block_terrain.h"

namespace tf {
namespace {

/// A mesh is drawn whole or not at all, so chunks are kept to about two screens.
constexpr int columnsPerChunk = 50;
/// Looks at the surface, which lies half-way up the grid.
constexpr Vec3 cameraPlace{0, -115, -50};
constexpr float viewHalfHeight = 45;
constexpr Color sky = Color::hex(0x8fd0f0);

void buildBlockChunk(GameObject& root) {
    root.setLayer(layers::ground);
    root.setTag(tags::terrainPart);
    root.add<MeshRenderer>().sprite = Sprite("world/ground/blocks");
    root.add<Collider>(MeshShape{}).setEnabled(false);
    root.add<PolygonGenerator>();
}

} // namespace

void buildBlockScene(Scene& scene) {
    auto& row = scene.create(objects::terrain).add<ChunkGen>();
    row.chunk = Template("Block Chunk", buildBlockChunk);
    row.chunkWidth = columnsPerChunk;

    auto& camera = scene.create("Main Camera", cameraPlace).add<Camera>();
    camera.orthographicSize = viewHalfHeight;
    camera.background = sky;
}

} // namespace tf
