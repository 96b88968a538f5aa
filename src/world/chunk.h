#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

// What the root of every chunk carries.
namespace tf {

struct Biome;

/// A chunk placed at x covers x to x + width.
class ChunkData final : public Component {
public:
    float width = 0;
};

/// Dresses a chunk in its biome, whichever of the two reaches this peer first.
class BiomeHolder final : public NetworkBehaviour {
public:
    SyncVar<int> biomeIndex{this};
    /// The one last applied.
    const Biome* biome = nullptr;

    /// Recolours every piece. An index that no biome has changes nothing.
    void GetBiome();

private:
    void start() override;
    Routine colorOnArrival();
};

/// Puts the chunk below a loader of its own.
class ParentToLoader final : public NetworkBehaviour {
public:
    Template loaderP;

private:
    void start() override;
};

} // namespace tf
