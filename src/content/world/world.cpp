#include "content/world/world.h"

#include "content/world/arena.h"
#include "content/world/backdrop.h"
#include "content/world/biome_files.h"
#include "content/world/landscape.h"
#include "engine/game.h"
#include "engine/net/network_identity.h"
#include "engine/services/definition.h"
#include "shared/names.h"
#include "world/arena_catalogue.h"
#include "world/chunk.h"
#include "world/chunk_load.h"
#include "world/color_terrain.h"
#include "world/fall_terrain.h"
#include "world/generate_terrain.h"

#include <algorithm>

namespace tf {
namespace {

struct MenuStage {
    Arena arena;
};

void buildLoader(GameObject& root) {
    root.setTag(tags::chunk);
    root.add<ChunkLoad>();
}

void buildChunk(GameObject& root, const Arena& arena) {
    root.add<NetworkIdentity>();
    root.add<ChunkData>().width = arena.width;
    root.add<BiomeHolder>();
    root.add<ParentToLoader>().loaderP = Template("TerrainLoader", buildLoader);
    root.add<WorldCollapse>();
    buildLandscape(root.addChild("Chunk Middle", axis::right * (arena.width / 2)), arena);
}

} // namespace

void installWorld(Game& game) {
    const std::filesystem::path assets = game.assetFolder();
    game.shared().provide<BiomeCatalogue>(readBiomes(Definition::loadFolder(assets / "Biomes")));
    game.shared().provide<MenuStage>(
        MenuStage{Arena::from(Definition::load(assets / "arenas/menu/stage.json"))});
    auto& catalogue = game.shared().provide<ArenaCatalogue>();
    for (const Definition& file : Definition::loadFolder(assets / "arenas"))
        catalogue.levels.push_back(registerArena(game, Arena::from(file)));
}

Level registerArena(Game& game, Arena arena) {
    Level level{arena.name, arena.numBots, arena.health, arena.botHealth, arena.gameMode, arena.interior(),
                {}};
    level.chunk = Template("Chunk " + level.name,
                           [arena = std::move(arena)](GameObject& root) { buildChunk(root, arena); });
    game.templates().add(level.chunk);
    return level;
}

void addTerrain(Scene& scene) {
    GameObject& terrain = scene.create(objects::terrain);
    terrain.add<NetworkIdentity>();
    auto& generator = terrain.add<GenerateTerrain>();
    for (const Level& level : generator.shared<ArenaCatalogue>().levels)
        generator.chunks.push_back(level.chunk);
    terrain.add<BiomeFinder>();
}

void addMenuStage(Scene& scene) {
    SharedState& shared = scene.game().shared();
    const Biome& biome =
        *std::ranges::min_element(shared.get<BiomeCatalogue>().biomes, {}, &Biome::BiomeIndex);
    GameObject& stage = scene.create("Stage");
    buildLandscape(stage, shared.get<MenuStage>().arena);
    applyBiome(stage, biome);
    addMenuBackdrop(scene, biome);
}

} // namespace tf
