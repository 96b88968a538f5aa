/*
 * Spoils one value at a time in a sound arena or biome text and expects an error that names the
 * file and the field. The shipped arenas are then probed with spheres and rays for room, ground
 * and closed sides. The last tests run matches in which machinery turns, cracks and drops, and in
 * which a timed removal happens on the host but not on its client.
 */
#include "content/world/biome_files.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/physics/physics.h"
#include "engine/services/definition.h"
#include "shared/names.h"
#include "support/extra_arena.h"
#include "support/test_match.h"
#include "world/arena_catalogue.h"
#include "world/delete_colliders.h"
#include "world/fall_warning.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Changes the first occurrence only, so the order of fields in the sound texts matters. The words
// must occur: otherwise find gives npos and replace throws std::out_of_range.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

struct Spoiling {
    const char* from;
    const char* to;
    const char* field;
};

TEST(ArenaFile, IsRefusedWithItsNameAndField) {
    // The outline runs from x = -150 to 150, the full width of 300, and its top at y = -9 lies
    // below the weapon at y = -3. The spoilings below upset these relations one by one.
    const std::string sound = R"({"name": "A", "level": {"bots": 1, "health": 9, "botHealth": 9, "mode": 0},
        "width": 300, "sky": 90, "sea": {"liquid": "water", "level": -50}, "weapons": [[0, -3]],
        "ground": [{"material": "stone", "outline": [[-150, -9], [150, -9], [150, -60], [-150, -60]]}]})";
    EXPECT_NO_THROW(Arena::from(Definition::parse(sound)));
    // Swapping the two upper corners makes the outline cross itself. A weapon at y = -30 is inside
    // the stone, which fills -9 to -60. Moving the right side from 150 to 50 leaves the last 100
    // units without ground.
    const Spoiling spoilings[] = {
        {"300", "600", "width"},
        {R"("name": "A")", R"("name": "A", "freeForAll": 1)", "freeForAll"},
        {"\"mode\": 0", "\"mode\": 3", "level.mode"},
        {"stone", "cheese", "ground[0].material"},
        {"[-150, -9], [150, -9]", "[150, -9], [-150, -9]", "ground[0].outline"},
        {"[0, -3]", "[0, -30]", "weapons[0]"},
        {"[150, -9]", "[150, 0]", "ground: leaves no room"},
        {"[150, -9], [150, -60]", "[50, -9], [50, -60]", "ground: has nothing to land on"},
    };
    for (const auto& spoiling : spoilings) {
        const Definition file = Definition::parse(replaced(sound, spoiling.from, spoiling.to), "a.json");
        EXPECT_THAT([&] { Arena::from(file); },
                    ThrowsMessage<DefinitionError>(HasSubstr(std::string("a.json: ") + spoiling.field)));
    }
}

// A prop's picture is looked for when the game starts, not when a match first needs it, and the refusal says
// which there are.
TEST(ArenaFile, ThatNamesAPropWithoutAPictureIsRefusedWithThoseThatThereAre) {
    // Only the first tent in the text is renamed, and the message has to give its place in the
    // list, props[3].
    const AssetsWithExtraArena assets(
        [](std::string text) { return replaced(text, R"("tent")", R"("tepee")"); });
    EXPECT_THAT([&] { TestGame game(TestGame::Content::tumblefire, assets.setup()); },
                ThrowsMessage<DefinitionError>(
                    AllOf(HasSubstr("_last_stand.json: props[3].art: is none of the props: banner, barrel, "),
                          HasSubstr(", tent, torch, "))));
}

TEST(BiomeFile, IsRefusedWithItsNameAndField) {
    const std::string sound = R"({"name": "B", "BiomeIndex": 0, "background": "b", "grassColor": "#00ff00",
        "baseColor": "#000000", "trunkColor": "#000000", "rockColor": "#000000", "backColor": "#000000",
        "trees": ["t", "t", "t"], "plants": ["p", "p", "p", "p"], "rocks": ["r", "r"],
        "room": {"decay": 1.5, "reflections": 0.3, "wet": 0.2}, "ambience": "a"})";
    // BiomeIndex has to stand before the room's values in the text: ": 0" would also match the
    // start of "reflections": 0.3, and ": 1" that of "decay": 1.5.
    const std::string second = replaced(sound, ": 0", ": 1");
    // The biome of index 1 is passed first, so files are accepted out of order.
    EXPECT_NO_THROW(readBiomes({Definition::parse(second), Definition::parse(sound)}));
    // The first row gives both files the index 0. Taking out one "t" leaves two trees where the
    // sound file has three.
    const Spoiling spoilings[] = {{": 1", ": 0", "BiomeIndex"},
                                  {": 1", ": 100", "BiomeIndex"},
                                  {"#00ff00", "green", "grassColor"},
                                  {"\"t\", ", "", "trees"},
                                  {"\"wet\": 0.2", "\"wet\": 2", "room.wet"},
                                  {"\"decay\": 1.5", "\"decay\": 0", "room.decay"}};
    for (const auto& spoiling : spoilings) {
        const std::vector files{Definition::parse(sound),
                                Definition::parse(replaced(second, spoiling.from, spoiling.to), "b.json")};
        EXPECT_THAT([&] { readBiomes(files); },
                    ThrowsMessage<DefinitionError>(HasSubstr(std::string("b.json: ") + spoiling.field)));
    }
    // Without the biome of index 1, the next one's index is not the fault.
    EXPECT_THAT(
        [&] {
            readBiomes({Definition::parse(sound), Definition::parse(replaced(sound, ": 0", ": 2"))});
        },
        ThrowsMessage<DefinitionError>(testing::StartsWith("Biomes: no file has the BiomeIndex 1;")));
}

TEST(Arenas, HaveRoomAndGroundForEveryArrivalAndAreClosedAllRound) {
    TestGame game(TestGame::Content::tumblefire);
    game.step();
    game.scene().define("Empty", [](Scene&) {});
    const auto& levels = game.shared<ArenaCatalogue>().levels;
    ASSERT_EQ(std::ssize(levels), shippedLevelCount()) << "one level for each arena file";
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        // The empty scene comes between two levels so that the rays meet the colliders of this
        // level and not those of the one before.
        game.scene().load("Empty");
        game.step();
        // The chunk is set down at the interior's left bound, which lets the checks below use
        // coordinates around 0.
        game.scene().instantiate(level.chunk, axis::right * level.interior.min.x);
        Physics& physics = game.game().physics();
        // Every 1.5 units a sphere of radius 3 at height 0 must touch nothing, and a ray down must
        // meet ground before it reaches the interior's lower bound.
        for (float x = -100; x < 100; x += 1.5f) {
            EXPECT_TRUE(physics.overlapSphere({x, 0, 0}, 3).empty()) << x;
            const auto floor =
                physics.raycast({x, 0, 0}, axis::down, -level.interior.min.y, layers::groundMask);
            EXPECT_TRUE(floor) << x;
        }
        // Sends 72 rays from the origin, 5 degrees apart. The mask holds the scenery layer alone,
        // so ground in the way cannot pass for a wall.
        for (float angle = 0; angle < 360; angle += 5)
            EXPECT_TRUE(physics.raycast({}, flat(directionAt(angle)), 400, 1u << layers::scenery)) << angle;
    }
}

TEST(Machinery, SpinsHangsAndDrops) {
    Arena arena = flatArena({});
    arena.spinners = {{{-200, 40}, 20, 4, -1.5f}};
    arena.platforms = {{{200, 30}, 24, 20, false}};
    arena.ledges = {{{300, 20}, 20}};
    arena.stalactites = {{-300, 30}};
    TestMatch match({.arena = arena});
    Scene& scene = match.host().scene();
    GameObject& fighter = localFighter(match.host());

    // Starts 8 above the platform's centre at y = 30. Four seconds later the fighter must still be
    // above 33 and the platform within 1 of its height, so one carries the other.
    fighter.setPosition({200, 38, 0});
    match.run(4);
    EXPECT_NEAR(scene.find("Rotor")->get<RigidBody>()->angularVelocity().z, -1.5f, 0.1f);
    EXPECT_NEAR(scene.find("Platform")->position().y, 30, 1);
    EXPECT_GT(fighter.position().y, 33);
    EXPECT_EQ(scene.find("Ledge")->position().y, 20);
    EXPECT_EQ(scene.find("Stalactite")->position().y, 30);

    // The ledge and the stalactite have kept their heights for 4 seconds untouched. Now the
    // fighter comes down on the one, and a shot starts 5 to the left of the other; at speed 30 it
    // gets there in about 0.17 seconds.
    fighter.setPosition({300, 28, 0});
    GameObject& shot = scene.create("Shot", {-305, 32, 0});
    shot.setLayer(layers::projectile);
    shot.add<Collider>(SphereShape{});
    shot.add<RigidBody>().setVelocity(axis::right * 30.0f);
    EXPECT_TRUE(match.runUntil([&] { return !scene.find("Ledge") && !scene.find("Stalactite"); }, 6));
}

TEST(Machinery, ALedgeCracksUnderAFighterAndHoldsUntilTheWarningEnds) {
    Arena arena = flatArena({});
    arena.ledges = {{{300, 20}, 20}};
    TestMatch match({.arena = arena});
    GameObject& ledge = *match.host().scene().find("Ledge");
    localFighter(match.host()).setPosition({300, 28, 0});
    ASSERT_TRUE(match.runUntil([&] { return static_cast<bool>(ledge.find("Crack")); }, 2));

    const auto dropped = [&] { return ledge.position().y < 19.9f; };
    // This wait has to run out without a drop. With the next one, the drop must come between 0.1
    // seconds before and 0.2 seconds after the full warning time, counted from the crack.
    EXPECT_FALSE(match.runUntil(dropped, FallWarning::lead - 0.1f));
    EXPECT_TRUE(match.runUntil(dropped, 0.3f));
}

TEST(DeleteColliders, RemovesTheFirstChildOnTheServerAlone) {
    const Template part("Part", [](GameObject& root) {
        root.add<NetworkIdentity>();
        root.add<DeleteColliders>();
        root.addChild("Floor");
    });
    // The template is added in the preparation of the peers, because the client has to know it to
    // build its own copy of what the host spawns.
    TestMatch match({.clients = 1, .prepare = [&](TestGame& peer) { peer.game().templates().add(part); }});
    match.host().game().network().spawn(match.host().scene().instantiate(part));
    // Floor still stands after 4.9 seconds and is gone from the host after 5.2. The client's copy
    // stays, so the removal is not passed on.
    match.run(4.9f);
    EXPECT_TRUE(match.host().scene().find("Floor"));
    match.run(0.3f);
    EXPECT_FALSE(match.host().scene().find("Floor"));
    EXPECT_TRUE(match.client(0).scene().find("Floor"));
}

} // namespace
} // namespace tf
