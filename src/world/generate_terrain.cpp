/*
 * Lays the match's row of chunks on the server and gives each a biome. On start every peer loads
 * the biome list; the server then draws a random biome order and chooses, places and spawns the
 * chunks, while a client rebuilds the order from BiomesIndex. The done flag is raised last, and
 * BiomeFinder waits for it before it colours the chunks once and disables itself.
 */
#include "world/generate_terrain.h"

#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "shared/sync_data.h"
#include "world/chunk.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int chunksPerArena = 1;

template <class T>
void shuffle(std::vector<T>& items, Random& random) {
    // Swaps each item, from the last to the first, with one picked from the whole list. An empty
    // list makes no pick.
    for (auto item = items.rbegin(); item != items.rend(); ++item) std::swap(*item, random.pick(items));
}

} // namespace

const Biome* GenerateTerrain::biomeAt(int index) const {
    // Looks up by position in the sorted list, so an index finds its own biome only while the
    // BiomeIndex values run from 0 without gaps.
    return index >= 0 && index < std::ssize(Biomes) ? Biomes[index].BiomeItem : nullptr;
}

void GenerateTerrain::RandomizeBiome(std::vector<const Biome*>& order) const {
    shuffle(order, random());
}

void GenerateTerrain::RandomizeArray(std::vector<Template>& order) const {
    shuffle(order, random());
}

void GenerateTerrain::start() {
    loadBiomes();
    if (isServer()) {
        // Set before chooseChunks, which cuts or fills its list to this size.
        size = shared<SyncData>().worldSize = chunksPerArena;
        drawBiomeOrder();
        lay(chooseChunks());
    } else {
        adoptBiomeOrder();
    }
    done = true;
}

void GenerateTerrain::loadBiomes() {
    for (const Biome& biome : shared<BiomeCatalogue>().biomes) Biomes.push_back({&biome, biome.BiomeIndex});
    std::sort(Biomes.begin(), Biomes.end());
}

void GenerateTerrain::drawBiomeOrder() {
    for (const BiomeList& entry : Biomes) BiomesCompare.push_back(entry.BiomeItem);
    // Adds every biome a second time, so each appears twice in the shuffled order.
    for (const Biome& biome : shared<BiomeCatalogue>().biomes) BiomesCompare.push_back(&biome);
    RandomizeBiome(BiomesCompare);
    for (const Biome* biome : BiomesCompare) BiomesIndex.push_back(biome->BiomeIndex);
}

void GenerateTerrain::adoptBiomeOrder() {
    for (const int index : BiomesIndex)
        if (const Biome* biome = biomeAt(index)) BiomesCompare.push_back(biome);
}

std::vector<Template> GenerateTerrain::chooseChunks() const {
    const SyncData& match = shared<SyncData>();
    std::vector<Template> chosen;
    for (int i = 0; i < std::ssize(chunks); ++i) {
        // A chunk beyond the end of the maps list counts as disabled.
        const bool enabled = i < std::ssize(match.maps) && match.maps[i];
        if (match.isCampaign ? i == match.chunkID : enabled) chosen.push_back(chunks[i]);
    }
    // Shuffled before the resize cuts the list, so with three maps enabled and a size of 1, chance
    // decides which one is kept.
    if (chosen.size() > 1) RandomizeArray(chosen);
    // With no map enabled, this lays the first.
    chosen.resize(size, chunks.front());
    return chosen;
}

void GenerateTerrain::lay(const std::vector<Template>& chosen) {
    // A chunk's width is known only from an instance, so the row is centred after it has been made.
    std::vector<GameObject*> row;
    float width = 0;
    for (const Template& chunk : chosen) {
        row.push_back(&scene().instantiate(chunk, axis::right * width));
        width += row.back()->get<ChunkData>()->width;
    }
    startPos = -width;
    for (GameObject* chunk : row) {
        // Widths of 300 and 500 put the chunks at 0 and 300; moving them back by 400 leaves the
        // row from -400 to 400. Spawning comes after the move, when the position is final.
        chunk->setPosition(chunk->position() + axis::left * (width / 2));
        network().spawn(*chunk);
    }
}

void BiomeFinder::update(float) {
    const GenerateTerrain& generateTerrain = *object().get<GenerateTerrain>();
    if (!generateTerrain.done) return;
    colorChunks(generateTerrain);
    setEnabled(false);
}

void BiomeFinder::colorChunks(const GenerateTerrain& generateTerrain) {
    const std::vector<const Biome*>& order = generateTerrain.BiomesCompare;
    const int biomeCount = static_cast<int>(order.size());
    for (int i = 0; i < object().childCount(); ++i) {
        // Each child is expected to be a loader with its chunk as first child.
        BiomeHolder& holder = *object().child(i).child(0).get<BiomeHolder>();
        if (generateTerrain.isServer()) {
            // The order must not be empty, as its length is the divisor. With 6 chunks and 4
            // biomes this gives 1 chunk per biome, and the min below lets the last biome take
            // chunks 3 to 5.
            const int chunksPerBiome = std::max(generateTerrain.size / biomeCount, 1);
            holder.biomeIndex = order[std::min(i / chunksPerBiome, biomeCount - 1)]->BiomeIndex;
        }
        holder.GetBiome();
    }
}

} // namespace tf
