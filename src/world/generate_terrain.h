#pragma once

#include "engine/net/network_behaviour.h"
#include "world/biome.h"

namespace tf {

/// Lays the arena on the server, and gives every peer the match's order of biomes.
class GenerateTerrain final : public NetworkBehaviour {
public:
    /// Entry i is map i, and campaign level i + 1.
    std::vector<Template> chunks;
    /// This match's order, which names every biome twice.
    std::vector<const Biome*> BiomesCompare;
    SyncList<int> BiomesIndex{this};
    /// The number of chunks. Every peer goes by this, not by its own world size setting.
    SyncVar<int> size{this};
    /// Minus the arena's whole width.
    SyncVar<float> startPos{this};
    /// This peer has done its part of the set-up.
    bool done = false;

    /// Null for an index that no biome has.
    const Biome* biomeAt(int index) const;

    void RandomizeBiome(std::vector<const Biome*>& order) const;
    void RandomizeArray(std::vector<Template>& order) const;

private:
    void start() override;
    void loadBiomes();
    void drawBiomeOrder();
    void adoptBiomeOrder();
    std::vector<Template> chooseChunks() const;
    void lay(const std::vector<Template>& chosen);

    std::vector<BiomeList> Biomes;
};

/// Shares the biome order out among the chunks, once they are laid.
class BiomeFinder final : public Component {
private:
    void update(float dt) override;
    void colorChunks(const GenerateTerrain& generateTerrain);
};

} // namespace tf
