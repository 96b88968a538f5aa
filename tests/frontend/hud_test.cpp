/*
 * Plays whole matches, alone, with bots or with connected clients, and checks what the HUD, the
 * pause menu and the end panels show on a given player's screen. A test sets up the match, lets it
 * run, brings about an event such as a death or a key press, and then looks for texts, icons or
 * panels. The end panel tests share kill() to end a round, awaitPanel() to wait for the result and
 * button() to name what to press. Each peer has its own game and scene, so it matters whose copy
 * of a fighter is killed and whose screen is read.
 */
#include "combat/damage_dealer.h"
#include "combat/hazards.h"
#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/image.h"
#include "fighter/player_control.h"
#include "frontend/player_identity.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/extra_arena.h"
#include "support/test_match.h"
#include "support/ui_driver.h"
#include "world/arena_catalogue.h"
#include "world/generate_terrain.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

// Death goes through the same health call as ordinary damage. The body must carry a HealthAI, and
// the damage has to exceed even the 10000 health that several tests hand out.
void kill(GameObject& body) {
    body.get<HealthAI>()->CmdUpdateHealth(KillPlayer::lethalDamage);
}

// For example, "Won" and "Next" give "PlayerUI/Won/Box/Body/Next".
std::string button(const std::string& panel, const std::string& name) {
    return "PlayerUI/" + panel + "/Box/Body/" + name;
}

/// Until the panel shows and takes presses.
bool awaitPanel(Party& party, TestGame& game, const std::string& panel) {
    // The answer is stored before the extra second runs, so it tells whether the panel appeared in
    // time and not whether it is still there.
    const bool shown =
        party.runUntil([&] { return static_cast<bool>(game.scene().find("PlayerUI/" + panel)); });
    party.run(1);
    return shown;
}

TEST(Hud, TheControlsStripStaysUntilThePlayerMovesAndThePauseMenuListsThemAll) {
    TestMatch match({.clients = 1});
    TestGame& game = match.host();
    match.run(3);
    EXPECT_TRUE(showsText(game, "Grapple"));
    // The strip lists only some of the controls: Crouch is missing here but must appear in the
    // pause menu below.
    EXPECT_FALSE(showsText(game, "Get ready") || showsText(game, "Crouch"));
    match.run(10);
    EXPECT_TRUE(showsText(game, "Grapple")) << "nobody has moved yet";
    game.hold(Key::D);
    match.run(1);
    EXPECT_FALSE(showsText(game, "Grapple"));

    game.tap(Key::Escape);
    match.run(1);
    for (const std::string_view control :
         {"Grapple", "Crouch", "Reload", "Inventory", "Next slot", "Medkit: hold", "Throw if full"})
        EXPECT_TRUE(showsText(game, control)) << control;
    EXPECT_FALSE(showsText(game, "By touch")) << "nobody has touched the screen";
    {
        // A touch in the far corner only tells the game that fingers are in use. It lifts at the
        // end of the block, and the touch section must stay.
        const Finger corner(game, Vec2{4, 4});
        match.step(2);
    }
    EXPECT_TRUE(showsText(game, "By touch"));
}

TEST(Hud, TheGhostsHintNamesTheInputInUse) {
    TestMatch match({.clients = 1});
    TestGame& game = match.host();
    match.run(2);
    kill(localFighter(game));
    ASSERT_TRUE(match.runUntil([&] { return showsText(game, "You are out"); }, 5));
    EXPECT_TRUE(showsText(game, "mouse button"));
    EXPECT_FALSE(showsText(game, "stick"));
    {
        // One short touch is enough to change the wording, and the hint keeps speaking of the
        // stick after the finger is gone.
        const Finger corner(game, Vec2{4, 4});
        match.step(2);
    }
    EXPECT_TRUE(showsText(game, "Hold the right stick"));
}

TEST(Hud, AtTheSmallestWindowTheHudAndThePauseMenuCanBeRead) {
    TestMatch match({.arena = flatArena(), .bots = 1});
    TestGame& game = match.host();
    // Full screen has to go first, as the check is about a window of a given size.
    game.game().display().setFullScreen(false);
    game.game().display().fitWindow({800, 600});
    match.run(1);
    EXPECT_THAT(unreadableTexts(game), testing::IsEmpty()) << "the HUD";
    game.tap(Key::Escape);
    match.run(1);
    EXPECT_THAT(unreadableTexts(game), testing::IsEmpty()) << "the pause menu";
}

TEST(Hud, AtEverySizeNothingInTheHudOrThePauseMenuCoversAnything) {
    TestMatch match({.arena = flatArena(), .bots = 1});
    TestGame& game = match.host();
    game.game().display().setFullScreen(false);
    for (const PixelSize window : everyWindowSize) {
        const std::string size = std::to_string(window.x) + 'x' + std::to_string(window.y);
        game.game().display().fitWindow(window);
        match.run(0.5f);
        EXPECT_THAT(overlaps(game), testing::IsEmpty()) << "the HUD at " << size;
        game.tap(Key::Escape);
        match.run(1);
        EXPECT_THAT(overlaps(game), testing::IsEmpty()) << "the pause menu at " << size;
        EXPECT_FALSE(visible(game, "PlayerUI/HUD/StartNote/Controls"))
            << "its ends would show beside the menu";
        click(game, "Pause/Panel/Menu/Box/Body/Options");
        match.run(1);
        EXPECT_THAT(overlaps(game), testing::IsEmpty()) << "the options at " << size;
        // The first Escape leads from the options back to the menu and the second closes it. Each
        // gets 0.6 seconds to finish, so the next size starts from the bare HUD again.
        for (int back = 0; back < 2; ++back) game.tap(Key::Escape), match.run(0.6f);
    }
}

TEST(Hud, BothRowsOfSlotsFollowTheInventory) {
    TestMatch match({.clients = 1, .arena = flatArena({0})});
    TestGame& game = match.host();
    RefrenceKeeperAI& inventory = *localFighter(game).get<RefrenceKeeperAI>();
    EXPECT_FALSE(visible(game, "PlayerUI/Inventory"));
    ASSERT_TRUE(match.runUntil([&] {
        // Paces up and down until a weapon is in reach.
        const bool right = localFighter(game).position().x < 0;
        game.hold(right ? Key::D : Key::A);
        game.release(right ? Key::A : Key::D);
        // F is tapped only while the inventory is empty, so the pacing stops with the first
        // weapon.
        if (inventory.inventoryCount == 0) game.tap(Key::F);
        match.step(3);
        return inventory.inventoryCount > 0;
    }));
    // Taken before the slot changes, because activeItem() would afterwards speak of slot 3.
    const Sprite icon = inventory.activeItem().icon;
    // Slots count from 0 in the code but from 1 in the scene: activeSlot 0 is "Slot1", and
    // clicking "Slot3" below gives activeSlot 2.
    const std::string armed = "/Slot" + std::to_string(inventory.activeSlot + 1);

    game.tap(Key::I);
    click(game, "PlayerUI/HUD/Slots/Slot3");
    match.step(3);
    EXPECT_EQ(inventory.activeSlot, 2);
    // The HUD row and the inventory panel name their slots alike, so one set of checks serves
    // both. The weapon's icon stays in its old slot while the frame moves to the chosen one.
    for (const std::string row : {"PlayerUI/HUD/Slots", "PlayerUI/Inventory/Panel"}) {
        EXPECT_EQ(game.scene().find(row + armed + "/Icon")->get<Image>()->sprite, icon);
        EXPECT_TRUE(visible(game, row + "/Slot3/Frame"));
        EXPECT_FALSE(visible(game, row + armed + "/Frame"));
    }
}

TEST(Hud, AClientsHealthBarStaysFullUntilItIsHit) {
    Party party(1);
    ASSERT_TRUE(party.connect());
    // The health is set on the host alone, after the client has joined and before the match
    // starts, so the client has to learn of it from the host.
    party.host().shared<SyncData>().health = 1000;
    ASSERT_TRUE(party.startMatch());
    TestGame& guest = party.client(0);
    const auto image = [&](const std::string& path) {
        return guest.scene().find("PlayerUI/HUD/" + path)->get<Image>();
    };
    const auto flashes = [&] { return image("Hurt")->color.a > 0; };
    // Receiving the starting health must not look like a hit, so the hurt image has to stay clear
    // for two seconds.
    EXPECT_FALSE(party.runUntil(flashes, 2));

    localFighter(guest).get<HealthAI>()->CmdUpdateHealth(250);
    EXPECT_TRUE(party.runUntil(flashes, 0.2f));
    // Losing 250 of 1000 leaves 750, which fills each half of the bar to 0.75.
    for (const auto half : {"Panel/HealthL", "Panel/HealthR"}) EXPECT_EQ(image(half)->fillAmount, 0.75f);
}

TEST(Hud, AClientsPositionBarGoesByTheServersArena) {
    TestMatch match({.clients = 1});
    TestGame& guest = match.client(0);
    match.run(5);
    // Only the guest's own record is changed here; its bar must still fit the arena that the match
    // is played in.
    guest.shared<SyncData>().gameMode = modes::scavenger;
    ASSERT_NE(guest.shared<SyncData>().worldSize, 1);
    match.run(25);

    // The start position is negative, so its sign is turned to get a width.
    const float width = -*guest.scene().first<GenerateTerrain>()->startPos;
    const GameObject& panel = *guest.scene().find("PlayerUI/HUD/Panel");
    // The marker's place is the fighter's share of the width times 320: a fighter in the middle is
    // at 0, one at a quarter of the width at 80.
    EXPECT_NEAR(panel.find("PlayerMarker")->localPosition().x, localFighter(guest).position().x / width * 320,
                1);
    // The first bracket comes to 31.5, so the expected scale is 37.8 divided by the width.
    EXPECT_NEAR(panel.find("World")->localScale().x, (245 - 7 * 30.5f) / (width / 2) * 0.6f, 0.02f);
}

TEST(EndPanels, AFreeForAllNamesItsWinnerAndAClientLeavesAlone) {
    const auto name = [](TestGame& peer) { peer.game().prefs().setString("name", "Host"); };
    TestMatch match({.clients = 1, .prepare = name});
    TestGame& guest = match.client(0);
    // The guest is renamed after the shared preparation, so the winner's name on the panels can
    // only be the guest's.
    renamePlayer(guest.game(), "Guest");
    match.run(5);
    EXPECT_TRUE(showsText(guest, "Players Left: 2"));

    kill(localFighter(match.host()));
    ASSERT_TRUE(awaitPanel(match, guest, "ClientMatchOver"));
    EXPECT_TRUE(showsText(guest, "Players Left: 1"));
    // The result is the same on both screens: the loser's panel names the winner too.
    for (TestGame& peer : match.games()) EXPECT_TRUE(showsText(peer, "Well DOne Guest"));
    EXPECT_FALSE(showsText(match.host(), "needs a second player"));

    // A client that presses Home goes to the lobby by itself, while the host stays in the match
    // scene.
    click(guest, button("ClientMatchOver", "Home"));
    match.run(4);
    EXPECT_EQ(guest.scene().name(), scenes::lobby);
    EXPECT_EQ(match.host().scene().name(), scenes::main);
}

TEST(EndPanels, AFreeForAllStartedAloneSaysItNeedsASecondPlayer) {
    TestMatch match;
    TestGame& game = match.host();
    // Nobody is killed in this test; with the host alone in the match, the panel has to come
    // without any death.
    ASSERT_TRUE(awaitPanel(match, game, "MatchOver"));
    EXPECT_TRUE(showsText(game, "Well DOne"));
    EXPECT_TRUE(showsText(game, "A free-for-all needs a second player"));
}

TEST(EndPanels, CoverTheGhostsHintToFly) {
    TestMatch match({.bots = 1, .health = 10000});
    TestGame& game = match.host();
    match.run(2);
    kill(localFighter(game));
    ASSERT_TRUE(awaitPanel(match, game, "Lost"));
    // The ghost must exist, or the missing hint below would prove nothing about the panel covering
    // it.
    ASSERT_TRUE(game.scene().findTagged(tags::ownGhost)) << "a ghost flies behind the panel";
    EXPECT_TRUE(showsText(game, "The bots took this one."));
    EXPECT_FALSE(showsText(game, "You are out"));
}

// The first two end a campaign level against bots; the last ends a free-for-all between players.
enum class End { lost, won, lastStanding };

const std::string controlsStrip = "PlayerUI/HUD/StartNote/Controls";

/// Waits for the panel on the viewer's screen, which takes the controls strip's place, and checks at every
/// size that none of its words or buttons lies over another.
void expectThePanelInTheStripsPlace(TestMatch& match, TestGame& viewer, const std::string& panel) {
    // A failed ASSERT_TRUE leaves only this helper, so the caller's loop still goes on to its next
    // case. The macro also requires the function to return void.
    ASSERT_TRUE(awaitPanel(match, viewer, panel));
    EXPECT_FALSE(visible(viewer, controlsStrip));
    viewer.game().display().setFullScreen(false);
    for (const PixelSize window : everyWindowSize) {
        viewer.game().display().fitWindow(window);
        match.run(0.2f);
        expectClearAndReadable(viewer, std::to_string(window.x) + 'x' + std::to_string(window.y));
    }
}

struct EndCase {
    End end;
    std::string panel;
};

// A player who never moved still has the controls strip at the foot of the screen; an end panel takes its
// place, and at no size does any of its words or buttons lie over another.
TEST(EndPanels, HideTheControlsStripAndCoverNothingAtAnySize) {
    for (const auto& [end, panel] :
         {EndCase{End::lost, "Lost"}, EndCase{End::won, "Won"}, EndCase{End::lastStanding, "MatchOver"}}) {
        SCOPED_TRACE(panel);
        const bool campaign = end != End::lastStanding;
        // A campaign case has one bot and no client, a free-for-all one client and no bot, so in
        // each a single death decides the match.
        TestMatch match({.clients = campaign ? 0 : 1, .bots = campaign ? 1 : 0, .health = 10000});
        TestGame& game = match.host();
        match.run(2);
        // The strip must be showing before the end, otherwise its absence behind the panel would
        // mean nothing.
        ASSERT_TRUE(visible(game, controlsStrip));
        switch (end) {
        case End::lost: kill(localFighter(game)); break;
        case End::won:
            for (const Ref<BaseControl>& bot : game.scene().all<BaseControl>()) kill(bot->object());
            break;
        // The client's fighter is killed through the copy in the host's game, which leaves the
        // host as the last one standing.
        case End::lastStanding: kill(*copyOn(game, localFighter(match.client(0)))); break;
        }
        expectThePanelInTheStripsPlace(match, game, panel);
    }
}

// A client in a party gets panels of its own, with its own buttons, at the end of a level and of a
// free-for-all; they too take the controls strip's place and lie over nothing at any size.
TEST(EndPanels, AClientsOwnPanelsHideTheControlsStripAndCoverNothingAtAnySize) {
    for (const auto& [end, panel] : {EndCase{End::lost, "ClientLost"}, EndCase{End::won, "ClientWon"},
                                     EndCase{End::lastStanding, "ClientMatchOver"}}) {
        SCOPED_TRACE(panel);
        const bool campaign = end != End::lastStanding;
        TestMatch match({.clients = 1, .bots = campaign ? 1 : 0, .health = 10000});
        TestGame& host = match.host();
        TestGame& guest = match.client(0);
        match.run(2);
        ASSERT_TRUE(visible(guest, controlsStrip));
        switch (end) {
        case End::lost:
            // The level is lost only when no player is left, so both fighters have to die. Both
            // deaths are dealt in the host's game, the client's through its copy there.
            kill(*copyOn(host, localFighter(guest)));
            kill(localFighter(host));
            break;
        case End::won:
            for (const Ref<BaseControl>& bot : host.scene().all<BaseControl>()) kill(bot->object());
            break;
        // Here the host dies, so that the client wins and gets the panel on its own screen.
        case End::lastStanding: kill(localFighter(host)); break;
        }
        expectThePanelInTheStripsPlace(match, guest, panel);
    }
}

/// A bot's bullet that hits the fighter's torso at once.
void shootFromABot(TestGame& game, const GameObject& fighter) {
    // The bullet starts 2 to the left and flies right at 30, so it arrives after about 0.07
    // seconds, before the fighter has fallen far.
    constexpr Vec3 besideTheTorso{-2, 0, 0};
    constexpr float speed = 30;
    GameObject& shot =
        game.scene().instantiate(game.game().templates().find("Bullet"), fighter.position() + besideTheTorso);
    shot.get<RigidBody>()->setVelocity(axis::right * speed);
    // One point of damage cannot kill; the hit only leaves a bot on record as the last attacker,
    // and that decides the message.
    shot.get<DamageDealer>()->fire({.damage = 1, .by = Attacker{.human = false}});
}

TEST(EndPanels, TheDefeatTellsWhatEndedTheRun) {
    // The message comes first and the rest have defaults, so a plain case needs only its text. In
    // the rows below the two flags after the liquid are the ledge and then the shot.
    struct Case {
        std::string_view message;
        Liquid sea = Liquid::water;
        bool onALedge = false;
        bool shotFirst = false;
    };
    // The ground built below ends at x = 150, so at x = 300 there is nothing but sea under the
    // fighter.
    constexpr Vec3 overTheSea{300, 14, 0};
    for (const Case& death : {Case{"You fell into the sea."}, Case{"You fell into the lava.", Liquid::lava},
                              Case{"A bot knocked you into the lava.", Liquid::lava, false, true},
                              Case{"The ground gave way under you.", Liquid::lava, true}}) {
        SCOPED_TRACE(death.message);
        Arena arena = flatArena({});
        arena.ground = {{Substance::stone, rectangle({{-500, -70}, {150, flatGroundLevel}})}};
        arena.sea = death.sea;
        // The ledge lies 8 below the fighter's starting height, so the fighter comes down on it
        // first and reaches the lava only when it gives way.
        if (death.onALedge) arena.ledges = {{{overTheSea.x, overTheSea.y - 8}, 20}};
        TestMatch match({.arena = arena, .bots = 1, .health = 10000});
        TestGame& game = match.host();
        GameObject& fighter = localFighter(game);
        fighter.setPosition(overTheSea);
        // The shot has to follow the move, as the bullet is placed relative to where the fighter
        // stands now.
        if (death.shotFirst) shootFromABot(game, fighter);
        ASSERT_TRUE(awaitPanel(match, game, "Lost"));
        EXPECT_TRUE(showsText(game, std::string(death.message)));
    }
}

TEST(EndPanels, EachOfTheHostsButtonsSetsThePartysCourse) {
    struct Case {
        std::string panel, name;
        int level;
        bool backToHome, nextLevel, retryLevel;
    };
    // A campaign one level longer than the shipped one, so that its end is found from the arenas rather than
    // a number.
    const int lastLevel = shippedLevelCount();
    // Levels count from 0. Since one arena is added to the shipped ones, the shipped count is
    // itself the last index: with 10 shipped, the indices run from 0 to 10. Next on index 9 still
    // leads onward, while Next on index 10 sends the party home.
    for (const Case& press :
         {Case{"Won", "Next", 3, false, true, false}, Case{"Lost", "Retry", 3, false, false, true},
          Case{"Won", "Home", 3, true, false, false}, Case{"Won", "Next", lastLevel - 1, false, true, false},
          Case{"Won", "Next", lastLevel, true, false, false}}) {
        SCOPED_TRACE(press.name + " on level " + std::to_string(press.level + 1));
        // Every peer gets the same longer catalogue, made by repeating the last arena, and starts
        // at the level of the case.
        TestMatch match({.bots = 1, .health = 10000, .prepare = [&](TestGame& peer) {
                             auto& levels = peer.shared<ArenaCatalogue>().levels;
                             levels.push_back(levels.back());
                             peer.shared<SyncData>().chunkID = press.level;
                         }});
        TestGame& game = match.host();
        // There is only one bot, so killing it wins the level; killing the host's own fighter
        // loses it.
        kill(press.panel == "Won" ? *game.scene().find(objects::otherPlayer) : localFighter(game));
        ASSERT_TRUE(awaitPanel(match, game, press.panel));
        click(game, button(press.panel, press.name));

        const SyncData& record = game.shared<SyncData>();
        // The three flags are compared as a group, so a button that set a second flag beside the
        // right one would fail as well.
        EXPECT_EQ(std::tie(record.backToHome, record.nextLevel, record.retryLevel),
                  std::tie(press.backToHome, press.nextLevel, press.retryLevel));
        // Past the last level the party goes home, but it still knows where it was.
        const bool pressedHome = press.name == "Home";
        // Two cases send the party home but differ here: the Home button drops the campaign and
        // resets the level to 0, while Next on the last level keeps both.
        EXPECT_EQ(record.isCampaignLevel, !pressedHome);
        EXPECT_EQ(record.reconnectLevel, pressedHome ? 0 : press.level);
        // All of the buttons lead through the lobby, even Next and Retry; the flags above tell the
        // courses apart.
        EXPECT_TRUE(match.runUntil([&] { return game.scene().name() == scenes::lobby; }, 2));
    }
}

} // namespace
} // namespace tf
