#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/template.h"

// A second kind of terrain, made of square blocks from noise. Nothing about it is networked.
namespace tf {

/// Lays a row of block chunks, one a frame, centred on x = 0 and with its top at y = 0.
class ChunkGen final : public Component {
public:
    int numChunks = 10;
    /// Carries a PolygonGenerator, a MeshRenderer and a Collider.
    Template chunk;
    int chunkWidth = 1000;    ///< Blocks.
    int chunkHeight = 40;     ///< Blocks.
    float blockWidth = 5.62f; ///< World units.

private:
    void start() override { run(layChunks()); }
    Routine layChunks();
};

/// Builds one chunk's blocks, their picture, and a collider of the faces that border on air.
class PolygonGenerator final : public Component {
public:
    enum class Cell : std::uint8_t { empty, dirt, grass, bedrock };
    /// From the bottom up.
    using Column = std::vector<Cell>;

    /// How far the collider reaches along z.
    static constexpr float depth = 15;

    /// Generated on the first frame, unless they have been given.
    std::vector<Column> blocks;

    /// Which decoration was drawn for the last bare dirt block. There is no art for them yet.
    int extraChoose = 0;

    static int Noise(int x, int y, float scale, float mag, float exp);
    /// Grass at row `surface`, which is held inside the column, on dirt. Bedrock may cover both.
    static Column makeColumn(int rows, int surface, int bedrockDepth);
    /// Everything outside the grid counts as solid.
    Cell Block(int x, int y) const;

private:
    void start() override;
    void GenTerrain(const ChunkGen& chunkGen);
    void AddExtras();
    void BuildMesh();
    void UpdateMesh();
    Vec2 tileOf(Cell cell) const;
    void GenSquare(int x, int y, Vec2 tile);
    void GenCollider(int x, int y);
    void ColliderTriangles();
    Rect squareAt(int x, int y) const;

    float blockWidth_ = 0;
    Mesh picture_;
    MeshShape faces_;
};

} // namespace tf
