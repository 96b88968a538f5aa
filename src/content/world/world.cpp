/*
 * Reads the biome and arena definitions, checks them and the pictures they name, and builds a
 * match's terrain and the menu's stage from them. installWorld has to run first: it puts the
 * biomes, the menu's arena and the level catalogue into the game's shared state, where addTerrain
 * and addMenuStage look them up. An arena reaches a match as a template that builds its chunk on
 * demand, while the menu's landscape is built straight into the scene.
 */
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

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace tf {
namespace {

// Shared state is looked up by type, so the menu's arena has a type of its own to be found by.
struct MenuStage {
    Arena arena;
};

/// The names of the pictures in a folder, which are all that a file may choose from there.
std::string picturesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem());
    // A directory is listed in no particular order; sorting keeps the message the same on every
    // machine.
    std::ranges::sort(names);
    return fmt::format("{}", fmt::join(names, ", "));
}

/// A missing picture would otherwise show only in the match that needs it.
void checkPictures(const Definition& file, const std::filesystem::path& art) {
    // A tree whose field says "oak" is checked twice, for world/trees/oak_trunk.svg and
    // world/trees/oak_crown.svg. The refusal is made on the field itself, so that it points at the
    // entry to correct.
    const auto require = [&](const Definition& field, const std::string& folder,
                             const std::string& suffix = {}) {
        const std::string picture = folder + field.as<std::string>() + suffix + ".svg";
        if (!std::filesystem::exists(art / picture)) field.refuse("needs the picture " + picture);
    };
    constexpr std::string_view props = "world/props/";
    for (const Definition& prop : file.list("props"))
        if (!std::filesystem::exists(art / props / (prop["art"].as<std::string>() + ".svg")))
            prop["art"].refuse(fmt::format("is none of the props: {}", picturesIn(art / props)));
    for (const char* kind : {"plants", "rocks"})
        for (const Definition& detail : file.list(kind)) require(detail, "world/details/");
    for (const Definition& tree : file.list("trees"))
        for (const char* part : {"_trunk", "_crown"}) require(tree, "world/trees/", part);
    if (file.has("background")) require(file["background"], "world/backdrops/");
}

std::vector<Definition> loadChecked(const Game& game, std::string_view folder) {
    const std::filesystem::path assets = game.assetFolder();
    std::vector<Definition> files = Definition::loadFolder(assets / folder);
    // Callers rely on at least one file: installWorld takes the front of the menu's list without
    // looking.
    if (files.empty()) throw DefinitionError(std::string(folder) + ": holds no definition");
    for (const Definition& file : files) checkPictures(file, assets / "art");
    return files;
}

/// Levels come in the order of the files' names, which start with the level's number, so that a missing file
/// is named instead of moving every later level up by one.
void checkLevelNumbers(const std::vector<Definition>& files) {
    std::vector<int> numbers;
    for (const Definition& file : files) {
        const std::string name = file.name();
        int number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // For "01_green_acres" the number is 1 and `end` stands on the underscore. Refused are
        // names without a leading number, names that are nothing but a number, and those with
        // another character behind it. The test for the end of the name must come before `*end` is
        // read.
        if (error != std::errc() || end == name.data() + name.size() || *end != '_')
            file.refuse("must be named after its level's number, as in 01_green_acres.json");
        numbers.push_back(number);
    }
    requireRun("arenas", "level number", numbers, 1);
}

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
    // The landscape's parent lies half a width to the right of the root, at x 40 for a width of
    // 80.
    buildLandscape(root.addChild("Chunk Middle", axis::right * (arena.width / 2)), arena);
}

} // namespace

void installWorld(Game& game) {
    game.shared().provide<BiomeCatalogue>(readBiomes(loadChecked(game, "Biomes")));
    game.shared().provide<MenuStage>(MenuStage{Arena::from(loadChecked(game, "arenas/menu").front())});
    auto& catalogue = game.shared().provide<ArenaCatalogue>();
    const std::vector<Definition> files = loadChecked(game, "arenas");
    checkLevelNumbers(files);
    for (const Definition& file : files) {
        if (!file.has("level")) file.refuse("needs a level");
        // The numbers have been checked by now, so the order of the files becomes the order of the
        // levels.
        catalogue.levels.push_back(registerArena(game, Arena::from(file)));
    }
}

Level registerArena(Game& game, Arena arena) {
    // Everything the level needs is copied out here, since the arena is moved into the template's
    // function below. The level is returned but not entered in the catalogue; installWorld does
    // that for its own.
    Level level{arena.name,     arena.numBots,    arena.health,     arena.botHealth,
                arena.gameMode, arena.freeForAll, arena.interior(), {}};
    level.chunk = Template("Chunk " + level.name,
                           [arena = std::move(arena)](GameObject& root) { buildChunk(root, arena); });
    game.templates().add(level.chunk);
    return level;
}

void addTerrain(Scene& scene) {
    GameObject& terrain = scene.create(objects::terrain);
    terrain.add<NetworkIdentity>();
    auto& generator = terrain.add<GenerateTerrain>();
    // The chunks are copied in catalogue order as it stands now; a level added to the catalogue
    // later does not reach this generator.
    for (const Level& level : generator.shared<ArenaCatalogue>().levels)
        generator.chunks.push_back(level.chunk);
    terrain.add<BiomeFinder>();
}

void addMenuStage(Scene& scene) {
    SharedState& shared = scene.game().shared();
    // The menu shows the biome with the lowest index, whatever order the files came in. The
    // catalogue must not be empty, as the result is dereferenced at once.
    const Biome& biome =
        *std::ranges::min_element(shared.get<BiomeCatalogue>().biomes, {}, &Biome::BiomeIndex);
    GameObject& stage = scene.create("Stage");
    buildLandscape(stage, shared.get<MenuStage>().arena);
    applyBiome(stage, biome);
    addMenuBackdrop(scene, biome);
}

} // namespace tf
