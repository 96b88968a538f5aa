#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/room.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

#include <vector>

namespace tf {

/// The look that any arena can wear: a palette, what grows there, and a backdrop.
struct Biome {
    static constexpr int treeCount = 3;
    static constexpr int plantCount = 4;
    static constexpr int rockCount = 2;

    std::string name = "New Biome";
    int BiomeIndex = 0;
    Color grassColor;
    Color baseColor;
    Color trunkColor;
    Color rockColor;
    /// The plants, then the rocks.
    std::vector<Template> detail;
    std::vector<Template> trees;
    Sprite background;
    Color backColor;
    /// What the effects ring in, and the quiet bed of sound under the music.
    Room room;
    AudioClip ambience;
};

/// Every biome, in the order of their files. Their indexes run from 0 without gaps.
struct BiomeCatalogue {
    std::vector<Biome> biomes;
};

/// A list entry that sorts by its biome's index.
struct BiomeList {
    const Biome* BiomeItem = nullptr;
    int BiomeIndex = 0;

    int CompareTo(const BiomeList* other) const {
        return other ? (BiomeIndex > other->BiomeIndex) - (BiomeIndex < other->BiomeIndex) : 1;
    }
    bool operator<(const BiomeList& other) const { return CompareTo(&other) < 0; }
};

/// A list entry that sorts by its terrain's index.
struct TerrainList {
    Template TerrainItem;
    int TerrainIndex = 0;

    int CompareTo(const TerrainList* other) const {
        return other ? (TerrainIndex > other->TerrainIndex) - (TerrainIndex < other->TerrainIndex) : 1;
    }
};

} // namespace tf
