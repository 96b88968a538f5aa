/*
 * Builds a strip of block terrain in two stages. ChunkGen instantiates the chunks side by side,
 * and each PolygonGenerator then fills its columns of cells from noise, unless it already has
 * some, and walks them once to gather a textured picture and a separate collider shape. Both
 * gather in members that UpdateMesh hands over and empties, so it has to run after BuildMesh.
 * Cells are addressed as blocks[x][y], with y counted from the bottom.
 */
#include "world/block_terrain.h"

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "shared/names.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tf {
namespace {

constexpr int atlasTiles = 8;
constexpr Vec2 dirtTile{2, 1};
constexpr Vec2 bedrockTile{3, 4};
constexpr int grassRow = 7;

constexpr int noiseRows = 5;
constexpr float bedrockWavelength = 100;
constexpr float bedrockSwing = 10;
constexpr int leastBedrock = 10;

/// Joins the last four vertices of a picture's mesh, or of a collider's.
void closeQuad(auto& mesh) {
    // The caller must have just appended exactly four corners in order around the square. With
    // eight vertices present, first is 4 and the triangles are 4, 5, 7 and 5, 6, 7.
    const int first = static_cast<int>(mesh.vertices.size()) - 4;
    for (const int corner : {0, 1, 3, 1, 2, 3}) mesh.triangles.push_back(first + corner);
}

/// Clockwise from the top left.
std::array<Vec2, 4> cornersOf(const Rect& square) {
    return {Vec2{square.min.x, square.max.y}, square.max, Vec2{square.max.x, square.min.y}, square.min};
}

} // namespace

Routine ChunkGen::layChunks() {
    // With the default sizes the row is 56200 wide and 224.8 high, so it starts at x = -28100, y =
    // -224.8, and chunks follow every 5620 units.
    const Vec2 rowSize = Vec2(chunkWidth * numChunks, chunkHeight) * blockWidth;
    object().setPosition({-rowSize.x / 2, -rowSize.y, 0});
    for (int i = 0; i < numChunks; ++i) {
        // Starting half the collider's depth back in z centres the collider's 0 to 15 on the row's
        // own plane.
        const Vec3 offset{blockWidth * static_cast<float>(chunkWidth * i), 0, -PolygonGenerator::depth / 2};
        scene().instantiate(chunk, object().position() + offset, object().rotation()).setParent(object());
        co_await nextFrame();
    }
}

int PolygonGenerator::Noise(int x, int y, float scale, float mag, float exp) {
    const Vec2 at = Vec2(x, y) / scale;
    // The cast drops the fraction: noise of 0.52 with mag 40 and exp 1 gives 20.
    return static_cast<int>(std::pow(perlinNoise(at.x, at.y) * mag, exp));
}

PolygonGenerator::Column PolygonGenerator::makeColumn(int rows, int surface, int bedrockDepth) {
    Column column(rows, Cell::empty);
    // Needs at least one row, since otherwise the bounds of the clamp would cross.
    surface = std::clamp(surface, 0, rows - 1);
    std::fill_n(column.begin(), surface, Cell::dirt);
    column[surface] = Cell::grass;
    // Comes last because it overwrites what is there. With 40 rows, surface 20 and bedrockDepth 4,
    // rows 0 to 13 are bedrock, 14 to 19 dirt, 20 grass and the rest empty. With surface 8 the
    // bedrock would bury the grass.
    std::fill_n(column.begin(), std::min(bedrockDepth + leastBedrock, rows), Cell::bedrock);
    return column;
}

PolygonGenerator::Cell PolygonGenerator::Block(int x, int y) const {
    // Answering dirt beyond the grid keeps GenCollider from adding faces along its borders, such
    // as the seam between two chunks.
    const bool inside = x >= 0 && x < std::ssize(blocks) && y >= 0 && y < std::ssize(blocks[x]);
    return inside ? blocks[x][y] : Cell::dirt;
}

void PolygonGenerator::start() {
    const ChunkGen& chunkGen = *scene().find(objects::terrain)->get<ChunkGen>();
    // Must be set before GenTerrain, which divides by it, and before squareAt scales by it.
    blockWidth_ = chunkGen.blockWidth;
    if (blocks.empty()) GenTerrain(chunkGen);
    AddExtras();
    BuildMesh();
    UpdateMesh();
}

void PolygonGenerator::GenTerrain(const ChunkGen& chunkGen) {
    // Neighbouring chunks continue the same noise.
    const int first = static_cast<int>(object().position().x / blockWidth_);
    const int rows = chunkGen.chunkHeight;
    for (int x = first; x < first + chunkGen.chunkWidth; ++x) {
        const int surface = Noise(x, random().range(0, noiseRows), 1, static_cast<float>(rows), 1);
        const int bedrockDepth = Noise(x, random().range(0, noiseRows), bedrockWavelength, bedrockSwing, 1);
        blocks.push_back(makeColumn(rows, surface, bedrockDepth));
    }
}

void PolygonGenerator::AddExtras() {
    constexpr int decorations = 5;
    // The bound is written as y + 2 < size because size - 2 would wrap round for a column of fewer
    // than two cells.
    for (const Column& column : blocks)
        for (std::size_t y = 0; y + 2 < column.size(); ++y)
            if (column[y] == Cell::dirt && column[y + 1] == Cell::empty && column[y + 2] == Cell::empty)
                extraChoose = random().range(0, decorations);
}

void PolygonGenerator::BuildMesh() {
    for (int x = 0; x < std::ssize(blocks); ++x) {
        for (int y = 0; y < std::ssize(blocks[x]); ++y) {
            if (blocks[x][y] == Cell::empty) continue;
            GenCollider(x, y);
            GenSquare(x, y, tileOf(blocks[x][y]));
        }
    }
}

void PolygonGenerator::UpdateMesh() {
    object().get<MeshRenderer>()->setMesh(std::exchange(picture_, {}));
    Collider& collider = *object().get<Collider>();
    // A chunk without a solid cell bordering on air has no faces, so its collider is turned off.
    collider.setEnabled(!faces_.triangles.empty());
    collider.setShape(std::exchange(faces_, {}));
}

Vec2 PolygonGenerator::tileOf(Cell cell) const {
    if (cell == Cell::grass) return Vec2(random().range(0, atlasTiles), grassRow);
    return cell == Cell::dirt ? dirtTile : bedrockTile;
}

void PolygonGenerator::GenSquare(int x, int y, Vec2 tile) {
    for (const Vec2 corner : cornersOf(squareAt(x, y))) picture_.vertices.push_back(flat(corner));
    closeQuad(picture_);
    // Same corner order as the vertices, so each uv meets its own corner. Dirt at {2, 1} spans
    // 0.25 to 0.375 across and 0.125 to 0.25 up.
    for (const Vec2 corner : cornersOf({tile, tile + 1.0f}))
        picture_.uv.push_back(corner / float{atlasTiles});
}

void PolygonGenerator::GenCollider(int x, int y) {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = cornersOf(squareAt(x, y));
    // Sweeps the edge from one z to the other to make a wall.
    const auto addFace = [this](Cell neighbour, Vec2 from, Vec2 to, float fromZ = depth, float toZ = 0) {
        if (neighbour != Cell::empty) return;
        faces_.vertices.insert(faces_.vertices.end(),
                               {Vec3{from, fromZ}, {to, fromZ}, {to, toZ}, {from, toZ}});
        ColliderTriangles();
    };
    addFace(Block(x, y + 1), topLeft, topRight);
    // The z values are swapped because this edge also runs left to right, like the top one.
    // Without the swap its triangles would face up into the block instead of down.
    addFace(Block(x, y - 1), bottomLeft, bottomRight, 0, depth);
    addFace(Block(x - 1, y), bottomLeft, topLeft);
    addFace(Block(x + 1, y), topRight, bottomRight);
}

void PolygonGenerator::ColliderTriangles() {
    closeQuad(faces_);
}

Rect PolygonGenerator::squareAt(int x, int y) const {
    // Row y lies between y - 1 and y, so row 0 hangs just below the object's origin.
    return {Vec2(x, y - 1) * blockWidth_, Vec2(x + 1, y) * blockWidth_};
}

} // namespace tf
