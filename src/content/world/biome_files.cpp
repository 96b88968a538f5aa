/*
 * Turns biome definitions into a catalogue of colours, sounds and templates for plants, rocks and
 * trees. The templates hold builders that add the pictures to whatever root they are later given,
 * so nothing is placed in a scene while reading. Each biome is read on its own, and the indexes
 * are then checked across all of them.
 */
#include "content/world/biome_files.h"

#include "content/world/depths.h"
#include "content/world/surfaces.h"
#include "engine/scene/game_object.h"
#include "engine/services/definition.h"
#include "shared/names.h"
#include "world/sway.h"

#include <algorithm>

namespace tf {
namespace {

constexpr Vec2 breeze{0.3f, 0.08f};
constexpr float breezePeriod = 4;

// The builder captures by value, because it outlives the arguments it was made from.
Template detail(const std::string& art, float depth) {
    return {art, [=](GameObject& root) { addPicture(root, "details/" + art, axis::forward * depth); }};
}

Template tree(const std::string& art) {
    return {"Tree",
            [=](GameObject& root) {
                addPicture(root, "trees/" + art + "_trunk", axis::forward * depths::trees);
                // The crown is a child of its own so that the sway moves it and leaves the trunk
                // still.
                GameObject& top = root.addChild("Crown", axis::forward * depths::trees);
                top.setTag(tags::treeTop);
                top.add<Sway>(breeze, breezePeriod);
                addPicture(top, "trees/" + art + "_crown", {});
            },
            art};
}

// The count must match exactly: a name too many is refused just like one too few.
std::vector<std::string> readNames(const Definition& field, int count) {
    std::vector<std::string> names;
    for (const Definition& entry : field.list()) names.push_back(entry.as<std::string>());
    if (std::ssize(names) != count) field.refuse("must name " + std::to_string(count) + " pictures");
    return names;
}

Room readRoom(const Definition& field) {
    constexpr Bounds<float> decays{0.1f, 5.0f};
    constexpr Bounds<float> shares{0.0f, 1.0f};
    return {.decay = field.get("decay", decays),
            .reflections = field.get("reflections", shares),
            .wet = field.get("wet", shares)};
}

Biome readBiome(const Definition& file) {
    constexpr Bounds<int> indexes{0, 99};
    Biome biome;
    biome.name = file.get<std::string>("name");
    biome.BiomeIndex = file.get("BiomeIndex", indexes);
    biome.grassColor = file.get<Color>("grassColor");
    biome.baseColor = file.get<Color>("baseColor");
    biome.trunkColor = file.get<Color>("trunkColor");
    biome.rockColor = file.get<Color>("rockColor");
    biome.backColor = file.get<Color>("backColor");
    biome.background = Sprite("world/backdrops/" + file.get<std::string>("background"));
    for (const auto& art : readNames(file["plants"], Biome::plantCount))
        biome.detail.push_back(detail(art, depths::plants));
    // Rocks follow the plants in the same list. As the number of plants is fixed, rock i is always
    // found at plantCount + i, so these two loops must keep their order.
    for (const auto& art : readNames(file["rocks"], Biome::rockCount))
        biome.detail.push_back(detail(art, depths::rocks));
    for (const auto& art : readNames(file["trees"], Biome::treeCount)) biome.trees.push_back(tree(art));
    biome.room = readRoom(file["room"]);
    biome.ambience = AudioClip("ambience/" + file.get<std::string>("ambience"));
    return biome;
}

} // namespace

// A repeated index is refused on the later file that claims it, while a gap can show only once
// every file is read. Biomes stay in the order of `files`; nothing here sorts them by index.
BiomeCatalogue readBiomes(const std::vector<Definition>& files) {
    BiomeCatalogue catalogue;
    std::vector<int> indexes;
    for (const Definition& file : files) {
        Biome biome = readBiome(file);
        if (std::ranges::count(indexes, biome.BiomeIndex) > 0)
            file["BiomeIndex"].refuse("is taken by another biome");
        // Added after the check, or each biome would clash with itself.
        indexes.push_back(biome.BiomeIndex);
        catalogue.biomes.push_back(std::move(biome));
    }
    // A missing file would otherwise show as the next biome's index, out of range.
    requireRun("Biomes", "BiomeIndex", indexes);
    return catalogue;
}

} // namespace tf
