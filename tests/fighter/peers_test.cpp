/*
 * Runs a host and its clients as separate games in one process and checks that what belongs to one
 * player shows correctly on the others. A test changes something on one peer, runs them all so
 * that messages can pass, and reads the result elsewhere, with copyOn to find the same fighter in
 * another game. The subjects are looks, movement, lobby avatars, leaving, match settings and
 * commands that the host must not obey.
 */
#include "engine/net/network.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "fighter/ai_setup.h"
#include "fighter/player_control.h"
#include "fighter/sync_name.h"
#include "fighter/sync_pos.h"
#include "frontend/shop_item.h"
#include "match/player_management.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"
#include "support/test_match.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

/// Gives each game in turn a name, a colour and a skin of its own.
Party::Preparation distinctLooks() {
    // The lambda is mutable because its counter lives on between calls: the games get 0, 1 and 2,
    // and so red values of 0, 0.25 and 0.5.
    return [player = 0](TestGame& game) mutable {
        Preferences& prefs = game.game().prefs();
        prefs.setInt("openCount", 1);
        prefs.setString(prefKeys::name, "Player " + std::to_string(player));
        prefs.setInt(prefKeys::selectedSkin, player);
        // The counter goes up here, after its last use, so that name, skin and colour of a game
        // all come from the same number.
        prefs.setFloat(prefKeys::red, 0.25f * static_cast<float>(player++));
        prefs.setFloat(prefKeys::green, 1.0f);
        prefs.setFloat(prefKeys::blue, 0.0f);
    };
}

// Compares addresses, so the tag must be in the same scene as the body. Without a match the result
// is empty, and a caller that expects a tag must not dereference it unchecked.
Ref<SyncName> tagOf(const GameObject& body) {
    for (const Ref<SyncName>& tag : body.scene().all<SyncName>())
        if (tag->parent.get() == &body) return tag;
    return {};
}

void expectLooksOf(TestGame& owner, const GameObject& body) {
    // The expected looks come from the owner's own data, while the body may be a copy in another
    // peer's scene.
    const SyncData& player = owner.shared<SyncData>();
    const ShopItem& skin = *owner.shared<ShopCatalogue>().find(ShopItemType::Skin, player.skinID);
    const Ref<SpriteRenderer> head = body.find("HeadR")->get<SpriteRenderer>();
    EXPECT_TRUE(head->running());
    EXPECT_EQ(head->color, player.color);
    EXPECT_EQ(head->sprite, skin.sprites[0]);
    EXPECT_EQ(tagOf(body)->text->text, player.name);
    EXPECT_EQ(tagOf(body)->text->color, player.color);
}

TEST(PeersTest, EveryPeerShowsEveryFighterInItsOwnersLooksAndFollowsItsKeysAndStick) {
    TestMatch match({.clients = 2, .prepare = distinctLooks()});
    match.run(5.0f);
    // The fighters stand at -300, -50 and 200, far enough apart not to get in each other's way as
    // they walk.
    float lane = -300;
    for (TestGame& owner : match.games()) {
        GameObject& body = localFighter(owner);
        for (TestGame& peer : match.games()) {
            expectLooksOf(owner, *copyOn(peer, body));
            // Moves the copy on each peer as well, so that none has to travel to its lane first.
            copyOn(peer, body)->setPosition({lane, body.position().y, 0});
        }
        lane += 250;
    }
    match.run(3.0f);

    // Multiplying by way, 1 or -1, makes progress positive in both directions, so one comparison
    // does for both.
    const auto expectMoved = [&](TestGame& owner, float from, float way) {
        for (TestGame& peer : match.games())
            EXPECT_GT((copyOn(peer, localFighter(owner))->position().x - from) * way, 20);
    };
    for (TestGame& owner : match.games()) {
        float from = localFighter(owner).position().x;
        owner.hold(Key::D);
        match.run(1.0f);
        owner.release(Key::D);
        expectMoved(owner, from, 1);

        // Read again, because the walk to the right has moved the fighter since.
        from = localFighter(owner).position().x;
        Finger thumb(owner, "LeftJ");
        thumb.push({-1, 0});
        match.run(1.5f);
        expectMoved(owner, from, -1);
    }
}

TEST(PeersTest, ACopyIsNotPulledAnywhereBeforeItsFirstPosition) {
    Party party(1, TestGame::Content::tumblefire, [](TestGame& peer) { playOn(peer.game(), flatArena({})); });
    ASSERT_TRUE(party.connect() && party.startMatch());
    ASSERT_TRUE(party.runUntil([&] { return !party.host().scene().all<SyncPos>().empty(); }));
    // Made by hand without a player behind it, so no position is sent by an owner. A copy that
    // headed for an unset target would drift away from 200.
    GameObject& body =
        party.host().scene().instantiate(party.host().game().templates().find("Human"), {200, 0, 0});
    party.host().game().network().spawn(body);
    party.run(3.0f);
    EXPECT_NEAR(copyOn(party.client(0), body)->position().x, 200, 5);
}

TEST(PeersTest, AvatarsWearTheirPlayersLooksLeaveWithThemAndStoreNothing) {
    Party party(2, TestGame::Content::tumblefire, distinctLooks());
    ASSERT_TRUE(party.connect());
    party.run(3.0f);
    for (TestGame& peer : party.games()) {
        EXPECT_EQ(peer.scene().all<ActualPlayerCheck>().size(), 3u);
        // Each peer shows avatars in three different reds. If putting on a look also stored it,
        // this value could be another player's.
        EXPECT_EQ(peer.game().prefs().getFloat(prefKeys::red), peer.shared<SyncData>().color.r);
    }
    EXPECT_EQ(party.host().shared<SyncData>().color.r, 0.0f);
    expectLooksOf(party.host(), *party.client(1).scene().first<PlayerManagement>()->lobbyPlayerInstantiated);

    party.client(0).game().network().stop();
    party.run(1.0f);
    // The avatar and its name tag are separate objects, so both must go when their player leaves.
    EXPECT_EQ(party.host().scene().all<ActualPlayerCheck>().size(), 2u);
    EXPECT_EQ(party.host().scene().all<SyncName>().size(), 2u);
}

TEST(PeersTest, AClientHasTheMatchsSettingsBeforeItsBodyAndCannotCommandWhatIsTheHosts) {
    Party party(1);
    ASSERT_TRUE(party.connect());
    SyncData& wanted = party.host().shared<SyncData>();
    // Set after the client has joined, so the values have to travel to it with the match.
    wanted.isCampaign = true;
    wanted.numPlayers = 0;
    wanted.health = 700;
    wanted.chunkID = 3;
    ASSERT_TRUE(party.startMatch());
    Scene& scene = party.client(0).scene();
    // Stops as soon as a fighter exists on the client, so the checks below fail if the settings
    // arrive after it.
    ASSERT_TRUE(party.runUntil([&] { return static_cast<bool>(scene.first<AISetup>()); }));
    EXPECT_EQ(party.client(0).shared<SyncData>().health, 700);
    EXPECT_EQ(party.client(0).shared<SyncData>().chunkID, 3);

    party.run(4.5f);
    PlayerManagement& own = *scene.find(objects::localConnection)->get<PlayerManagement>();
    GameObject& body = localFighter(party.client(0));
    // The client sends commands that would add fighters, change the match or hand its tag to
    // another body.
    own.CmdSpawn();
    own.CmdBotSpawn();
    own.CmdServerGamemodeUpdate(2, false, 1, 0);
    body.get<AISetup>()->CmdSpawnName();
    tagOf(body)->CmdUpdateParent(scene.find(objects::otherPlayer));
    party.run(0.5f);
    // One fighter and one tag for each of the two players, so nothing was added on the host.
    EXPECT_EQ(party.host().scene().all<AISetup>().size(), 2u);
    EXPECT_EQ(party.host().scene().all<SyncName>().size(), 2u);
    EXPECT_TRUE(tagOf(*copyOn(party.host(), body)));
    EXPECT_EQ(wanted.health, 700);
}

} // namespace
} // namespace tf
