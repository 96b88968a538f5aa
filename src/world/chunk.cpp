/*
 * Applies a biome once both the index and a finished GenerateTerrain are present, and moves a
 * chunk under a loader. Off the server, a change of index colours at once if the biome is known,
 * while a routine waits for the terrain and covers an index that came too early.
 */
#include "world/chunk.h"

#include "engine/scene/scene.h"
#include "world/color_terrain.h"
#include "world/generate_terrain.h"

namespace tf {

void BiomeHolder::GetBiome() {
    const Ref<GenerateTerrain> terrain = scene().first<GenerateTerrain>();
    const Biome* known = terrain ? terrain->biomeAt(biomeIndex) : nullptr;
    if (!known) return;
    biome = known;
    applyBiome(object(), *biome);
}

void BiomeHolder::start() {
    if (isServer()) return;
    biomeIndex.changed.connect(*this, [this] { GetBiome(); });
    run(colorOnArrival());
}

Routine BiomeHolder::colorOnArrival() {
    const auto terrainReady = [this] {
        const Ref<GenerateTerrain> terrain = scene().first<GenerateTerrain>();
        return terrain && terrain->done;
    };
    while (!terrainReady()) co_await nextFrame();
    // Skipped when a change of index has already coloured the chunk, so its decorations aren't
    // built twice.
    if (!biome) GetBiome();
}

void ParentToLoader::start() {
    GameObject& loader = scene().instantiate(loaderP);
    // The loader takes over the chunk's parent first, as afterwards that parent would be the
    // loader itself.
    loader.setParent(object().parent());
    object().setParent(loader);
}

} // namespace tf
