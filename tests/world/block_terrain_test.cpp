/*
 * Checks the block terrain at three levels: the layers of a single column, the mesh and collider
 * built from a small grid, and the whole scene as drawn and walked on. The fixture loads the scene
 * anew for each test that needs one.
 */
#include "content/fighter/fighters.h"
#include "content/world/block_scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "fighter/loading_control.h"
#include "shared/names.h"
#include "support/test_game.h"
#include "world/block_terrain.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using Cell = PolygonGenerator::Cell;

// The cell's number picks its letter, so ".dgb" must keep the order of the enumerators.
std::string lettersOf(const PolygonGenerator::Column& column) {
    std::string letters;
    for (const Cell cell : column) letters += ".dgb"[static_cast<int>(cell)];
    return letters;
}

// Each string is as long as the first argument. With 4 and 99 the layers are cut off at four
// cells.
TEST(BlockTerrain, ColumnsAreLayeredAndStayInsideTheGrid) {
    EXPECT_EQ(lettersOf(PolygonGenerator::makeColumn(20, 18, 5)), "bbbbbbbbbbbbbbbdddg.");
    EXPECT_EQ(lettersOf(PolygonGenerator::makeColumn(20, 12, 9)), "bbbbbbbbbbbbbbbbbbb.");
    EXPECT_EQ(lettersOf(PolygonGenerator::makeColumn(14, 14, 0)), "bbbbbbbbbbdddg");
    EXPECT_EQ(lettersOf(PolygonGenerator::makeColumn(4, 99, 9)), "bbbb");
}

struct BlockScene : testing::Test {
    BlockScene() {
        game.step();
        game.scene().load(blockScene);
        game.step(15);
    }

    TestGame game;
};

TEST_F(BlockScene, OnlyFacesThatBorderOnAirCollide) {
    // A block in the middle column of the 3 by 3 grid has air on four sides. In column 0 one side
    // faces out of the grid and gets no collider, which leaves three.
    const std::pair<int, std::size_t> columnsAndFaces[] = {{1, 4}, {0, 3}};
    for (const auto& [column, faces] : columnsAndFaces) {
        GameObject& chunk = game.scene().instantiate(game.scene().first<ChunkGen>()->chunk);
        auto& blocks = chunk.get<PolygonGenerator>()->blocks;
        blocks.assign(3, PolygonGenerator::Column(3, Cell::empty));
        blocks[column][1] = Cell::dirt;
        game.step();
        const Mesh& mesh = chunk.get<MeshRenderer>()->mesh();
        // One block is drawn as a single quad of two triangles that share corners 1 and 3, however
        // many of its sides collide.
        EXPECT_EQ(mesh.triangles, (std::vector{0, 1, 3, 1, 2, 3}));
        EXPECT_EQ(mesh.uv.front(), Vec2(0.25f, 0.25f));
        EXPECT_EQ(std::get<MeshShape>(chunk.get<Collider>()->shape()).vertices.size(), 4 * faces);
    }
}

TEST_F(BlockScene, IsDrawnAndCarriesAFighter) {
    constexpr float surface = -20 * 5.62f;
    EXPECT_EQ(game.scene().all<PolygonGenerator>().size(), 10u);
    const Bitmap frame = game.renderer().capture();
    // Compares channels instead of exact colours: more blue than red in the upper part, more red
    // than blue in the lower.
    const Pixel sky = frame.at(frame.width() / 2, frame.height() / 4);
    const Pixel dirt = frame.at(frame.width() / 2, frame.height() * 2 / 3);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(dirt.r, dirt.b);

    game.scene().define("Blocks and fighter", [](Scene& scene) {
        buildBlockScene(scene);
        addDemoFighter(scene);
    });
    game.scene().load("Blocks and fighter");
    game.step();
    GameObject& fighter = *game.scene().find(objects::demoFighter);
    fighter.get<LoadingControl>()->setEnabled(false);
    // Dropped from 12 above the surface at y = -112.4, the fighter must come to rest 5.6 to 7.6
    // above it.
    fighter.setPosition({0, surface + 12, 0});
    game.run(4);
    EXPECT_NEAR(fighter.position().y - surface, 6.6f, 1.0f);
}

} // namespace
} // namespace tf
