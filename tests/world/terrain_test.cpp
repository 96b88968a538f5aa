/*
 * Follows the terrain from the choice of an arena through its biome to its collapse. The tests
 * start matches on a host, often with a client, change synchronised state on the host and look for
 * the result on the peers. The collapse tests rely on the rule that a piece at distance x from the
 * middle waits 35 - x / 7 seconds, so their waits are set just before and just after that moment.
 */
#include "combat/ghost_movement.h"
#include "combat/health_ai.h"
#include "engine/audio/audio.h"
#include "engine/net/network.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/test_match.h"
#include "world/arena_catalogue.h"
#include "world/backgrounds.h"
#include "world/biome_sound.h"
#include "world/chunk.h"
#include "world/chunk_load.h"
#include "world/color_terrain.h"
#include "world/fall_terrain.h"
#include "world/fall_warning.h"
#include "world/generate_terrain.h"

#include <gtest/gtest.h>

#include <set>

namespace tf {
namespace {

// The reference is empty until a chunk has been laid, so call this only after the match has
// started.
BiomeHolder& chunkOf(TestGame& game) {
    return *game.scene().first<BiomeHolder>();
}

/// The number of the arena that a lone host lays.
int arenaLaid(int seed, const std::vector<bool>& maps, std::optional<int> level = {}) {
    // The seed goes in while the host is being prepared, before anything of the match draws from
    // the random numbers.
    Party party(0, TestGame::Content::tumblefire,
                [seed](TestGame& host) { host.game().random() = Random(seed); });
    EXPECT_TRUE(party.connect());
    SyncData& match = party.host().shared<SyncData>();
    // These settings have to be in place before startMatch, which lays the arena by them. Without
    // a level the match is no campaign and chunkID is 0.
    match.maps = maps;
    match.isCampaign = level.has_value();
    match.chunkID = level.value_or(0);
    EXPECT_TRUE(party.startMatch());
    party.step(2);

    const GameObject& chunk = chunkOf(party.host()).object();
    const float width = chunk.get<ChunkData>()->width;
    // For a width of 480, startPos is -480 and the chunk stands at -240, which centres the arena
    // on 0.
    EXPECT_EQ(party.host().scene().first<GenerateTerrain>()->startPos, -width);
    EXPECT_EQ(chunk.position().x, -width / 2);
    const auto& levels = party.host().shared<ArenaCatalogue>().levels;
    // The laid chunk is an instance, so it is matched by the id of its template. If none matches,
    // the result is the number of levels, which no test expects.
    const auto isLaid = [&](const Level& entry) { return entry.chunk.id() == chunk.templateId(); };
    return static_cast<int>(std::ranges::find_if(levels, isLaid) - levels.begin());
}

TEST(Terrain, IsTheLevelsOwnOrAnEnabledMapOrElseTheFirst) {
    // Maps 1 and 4 are enabled. Level 2 is laid although its map is off, since a campaign level
    // goes before the choice of maps.
    const std::vector<bool> maps{false, true, false, false, true, false, false, false};
    EXPECT_EQ(arenaLaid(1, maps, 2), 2);
    EXPECT_EQ(arenaLaid(1, std::vector<bool>(8, false)), 0);
    std::set<int> laid;
    // Ten seeds together must give both enabled maps and no other, so a choice that always took
    // the first one would fail.
    for (int seed = 0; seed < 10; ++seed) laid.insert(arenaLaid(seed, maps));
    EXPECT_EQ(laid, (std::set{1, 4}));
}

/// Earth, so that there are grass and trees to colour.
Arena meadow() {
    Arena arena = flatArena({});
    arena.ground[0].substance = Substance::earth;
    return arena;
}

Color grassOf(TestGame& game) {
    return game.scene().find(groundParts::grass)->get<Drawable>()->color;
}

TEST(Terrain, EveryPeerShowsTheSameBiomeAndFadesItsBackdropAndItsAmbienceIn) {
    TestMatch match({.clients = 1, .arena = meadow()});
    const GenerateTerrain& terrain = *match.host().scene().first<GenerateTerrain>();
    const Biome& biome = *terrain.BiomesCompare.front();
    // Every biome has exactly two entries in the list, so none is more frequent there than
    // another.
    for (const Biome& any : match.host().shared<BiomeCatalogue>().biomes)
        EXPECT_EQ(std::ranges::count(*terrain.BiomesIndex, any.BiomeIndex), 2);

    const auto layer = [](TestGame& peer, int index) {
        return peer.scene().first<MoveBackground>()->object().child(index).get<SpriteRenderer>();
    };
    const auto halfFaded = [&](TestGame& peer) {
        const auto front = layer(peer, 0);
        // The band from 0.4 to 0.9 shows the fade under way; a backdrop that appeared at once with
        // full strength would not pass.
        return front->sprite == biome.background && front->color.a > 0.4f && front->color.a < 0.9f;
    };
    EXPECT_TRUE(match.runUntilAll(halfFaded, 3));
    match.run(2);
    for (TestGame& peer : match.games()) {
        EXPECT_EQ(grassOf(peer), biome.grassColor);
        // By now the layer behind must have taken over the same picture.
        EXPECT_EQ(layer(peer, 1)->sprite, biome.background);
        EXPECT_EQ(peer.scene().first<ColorBack>()->spr->color, biome.backColor);
        const AudioSource& ambience = *peer.scene().first<BiomeSound>()->audioSource;
        EXPECT_EQ(ambience.clip, biome.ambience);
        EXPECT_GT(ambience.volume, 0.0f);
    }
    for (const Biome& any : match.host().shared<BiomeCatalogue>().biomes)
        EXPECT_GT(match.host().game().audio().length(any.ambience), 1.0) << any.name;
}

TEST(Terrain, ALateBiomeRecoloursAClientAndAnUnknownOneDoesNot) {
    TestMatch match({.clients = 1, .arena = meadow()});
    TestGame& client = match.client(0);
    const auto trees = [&] { return client.scene().allTagged(tags::treeTop).size(); };
    const std::size_t treesBefore = trees();
    ASSERT_GT(treesBefore, 0u);

    const GenerateTerrain& terrain = *client.scene().first<GenerateTerrain>();
    // Picks an index that differs from the present one, so that the first change is sure to be a
    // real one.
    const int other = chunkOf(client).biomeIndex == 0 ? 1 : 0;
    // The valid index comes first. The three that name no biome must then leave the grass in the
    // colour it gave, and the number of trees must stay the same throughout.
    for (const int index : {other, -1, 6, 1 << 30}) {
        chunkOf(match.host()).biomeIndex = index;
        match.step(3);
        EXPECT_EQ(grassOf(client), terrain.biomeAt(other)->grassColor) << index;
        EXPECT_EQ(trees(), treesBefore);
    }
}

TEST(Terrain, AChunkThatArrivesLateIsColoured) {
    TestMatch match({.clients = 1, .arena = meadow()});
    GameObject& late =
        match.host().scene().instantiate(match.host().shared<ArenaCatalogue>().levels[0].chunk, {2000, 0, 0});
    // Set before the spawn, so that the chunk already has its biome when it is sent to the client.
    late.get<BiomeHolder>()->biomeIndex = 3;
    match.host().game().network().spawn(late);
    match.step(3);
    const Biome* shown = copyOn(match.client(0), late)->get<BiomeHolder>()->biome;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->BiomeIndex, 3);
}

TEST(Terrain, GoesOffFarFromThePlayerAndComesBack) {
    TestMatch match;
    Scene& scene = match.host().scene();
    GameObject& walker = scene.create("Walker");
    scene.first<ChunkLoad>()->local = walker;
    // The distance 500 occurs twice with different results: coming from near, the ground is still
    // shown, but coming back from 600 it stays off until the player is closer, here at 450. The
    // order of the steps is therefore part of the test.
    const std::pair<float, bool> steps[] = {{500, true}, {600, false}, {500, false}, {450, true}};
    for (const auto& [x, shown] : steps) {
        walker.setPosition({x, 0, 0});
        match.step();
        EXPECT_EQ(static_cast<bool>(scene.find("Ground")), shown) << x;
    }
}

Ref<GameObject> sliceAt(TestGame& game, float x) {
    // A piece that has been removed after its fall gives an empty reference, as does one not yet
    // built. Callers that read its position must know that it exists.
    for (const auto& piece : game.scene().all<FallTerrain>())
        if (std::abs(piece->object().position().x - x) < 1) return piece->object();
    return {};
}

TEST(Collapse, TakesTheSamePieceAtTheSameTimeOnAPeerThatLoadedLate) {
    Party party(1, TestGame::Content::tumblefire, [](TestGame& peer) { playOn(peer.game(), flatArena({})); });
    ASSERT_TRUE(party.connect());
    TestGame& host = party.host();
    TestGame& client = party.client(0);
    tickOnlyMode(host, modes::scavenger);
    client.shared<SyncData>().worldSize = 13;
    // The host loads the match scene and runs for 2 seconds before the client is given time to
    // follow, which makes the client the late one.
    host.scene().load(scenes::main);
    host.run(2);
    ASSERT_TRUE(party.runUntilAll([](TestGame& peer) { return static_cast<bool>(sliceAt(peer, 210)); }));

    // At x = 210 a piece waits 35 - 210 / 7 seconds.
    const auto falls = [](TestGame& peer) { return sliceAt(peer, 210)->position().y < -0.1f; };
    // The piece is due 5 seconds in. The host is at 2 seconds or a little more, so 2.6 more end
    // before the drop and the next 0.7 reach past it. The client may lag by at most 0.2.
    party.run(2.6f);
    EXPECT_FALSE(falls(host) || falls(client));
    EXPECT_TRUE(party.runUntil([&] { return falls(host) || falls(client); }, 0.7f));
    EXPECT_TRUE(party.runUntilAll(falls, 0.2f));

    // Some 16 seconds in, the outer pieces are gone, while the one at 0 stands until 35. The last
    // wait of 30 seconds is long enough to see it go and the host's fighter die.
    party.run(10.5f);
    EXPECT_FALSE(sliceAt(host, 210) || sliceAt(client, 210));
    EXPECT_EQ(sliceAt(host, 0)->position().y, 0);
    EXPECT_TRUE(party.runUntil([&] { return host.scene().first<HealthAI>()->dead(); }, 30));
}

/// What one peer saw of a piece: when it first showed cracks and shook, and when it dropped.
struct Watched {
    std::optional<double> cracked;
    std::optional<double> shook;
    std::optional<double> fell;

    // Each time is written once, at the first sight of the event. The entries of rest must come
    // from the same piece through restOf, as they are matched to the meshes by position in the
    // list.
    void look(const GameObject& piece, const std::vector<Vec3>& rest, double now) {
        if (!cracked && piece.find("Crack")) cracked = now;
        const auto meshes = piece.allBelow<MeshRenderer>();
        for (std::size_t i = 0; i < meshes.size() && !shook; ++i)
            if (glm::distance(meshes[i]->object().localPosition(), rest[i]) > 0.05f) shook = now;
        if (!fell && piece.position().y < -0.1f) fell = now;
    }
};

// Local positions leave out the movement of the piece itself, so its fall is not taken for
// shaking.
std::vector<Vec3> restOf(const GameObject& piece) {
    std::vector<Vec3> rest;
    for (const auto& mesh : piece.allBelow<MeshRenderer>()) rest.push_back(mesh->object().localPosition());
    return rest;
}

TEST(Collapse, EveryPieceShakesAndCracksOnEveryPeerBeforeItDrops) {
    Party party(1, TestGame::Content::tumblefire, [](TestGame& peer) { playOn(peer.game(), flatArena({})); });
    ASSERT_TRUE(party.connect());
    tickOnlyMode(party.host(), modes::scavenger);
    ASSERT_TRUE(party.startMatch());

    // Beyond x = 245 the world would drop at once; at x = 210 it waits 5 s.
    struct Piece {
        TestGame& peer;
        float x;
        Ref<GameObject> slice{};
        std::vector<Vec3> rest{};
        Watched seen{};
    };
    std::vector<Piece> pieces;
    for (TestGame& peer : party.games())
        for (const float x : {280.0f, 210.0f}) pieces.push_back({peer, x});
    const auto watch = [&] {
        for (Piece& piece : pieces) {
            // The resting places are noted in the frame in which the piece is first found, before
            // look compares against them; later they might already include the shaking.
            if (!piece.slice && (piece.slice = sliceAt(piece.peer, piece.x)))
                piece.rest = restOf(*piece.slice);
            // Both peers are timed by the host's clock, which makes one scale for all the times.
            if (piece.slice) piece.seen.look(*piece.slice, piece.rest, party.host().game().clock().now());
        }
        return std::ranges::all_of(pieces, [](const Piece& piece) { return piece.seen.fell.has_value(); });
    };
    ASSERT_TRUE(party.runUntil(watch, 8));

    for (const Piece& piece : pieces) {
        ASSERT_TRUE(piece.seen.cracked && piece.seen.shook) << piece.x;
        // The tenth of a second allows for events being noticed only once a frame.
        EXPECT_GT(*piece.seen.fell - *piece.seen.cracked, FallWarning::lead - 0.1) << piece.x;
        EXPECT_GT(*piece.seen.fell - *piece.seen.shook, FallWarning::lead - 0.1) << piece.x;
    }
}

TEST(Collapse, LeavesTheGhostInsideTheArena) {
    Arena arena = flatArena({});
    arena.width = 240;
    arena.sky = 70;
    // A slab of stone under the sky, wider than the arena, whose sides are at -120 and 120.
    arena.ground.push_back({Substance::stone, rectangle({{-130, 30}, {130, 50}})});
    TestMatch match({.clients = 1, .arena = arena});
    TestGame& host = match.host();
    host.shared<SyncData>().gameMode = modes::scavenger;
    // Takes more health than the fighter has; the ghost appears some time later, hence the wait.
    localFighter(host).get<HealthAI>()->CmdUpdateHealth(1000);
    ASSERT_TRUE(match.runUntil([&] { return static_cast<bool>(host.scene().first<GhostMovement>()); }));
    RigidBody& ghost = *host.scene().first<GhostMovement>()->object().get<RigidBody>();
    // Lets the ghost sink up to 5 below the interior, but not pass its sides or top.
    const Rect allowed{arena.interior().min - Vec2{0, 5}, arena.interior().max};

    const auto escapes = [&](Vec3 velocity, float seconds) {
        return match.runUntil(
            [&] {
                // Set again in every frame, so that a collision cannot end the push.
                ghost.setVelocity(velocity);
                return !allowed.contains(ghost.position());
            },
            seconds);
    };
    // Forty seconds outlast the 35 after which the middle falls, so the pushes that follow take
    // place without the ground. At speed 100, 3 seconds would carry the ghost 300 units, more than
    // the whole width of 240.
    EXPECT_FALSE(escapes({}, 40));
    for (const Vec3 way : {axis::left, axis::up, axis::right, axis::down})
        EXPECT_FALSE(escapes(way * 100.0f, 3));
}

TEST(Collapse, SparesTheOtherModes) {
    TestMatch match({.bots = 1});
    match.run(2);
    // Here the rule gives 35 - 280 / 7 = -5, so in a collapsing match this piece would have
    // dropped from the start.
    EXPECT_EQ(sliceAt(match.host(), 280)->position().y, 0);
}

} // namespace
} // namespace tf
