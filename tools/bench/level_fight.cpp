#include "bench/level_fight.h"

#include "bench/scripted_player.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/party.h"
#include "world/arena_catalogue.h"
#include "world/biome_sound.h"

#include <stdexcept>

namespace tf::bench {
namespace {

constexpr float fightSeconds = 60.0f;
constexpr int playerSeed = 7;

/// Hears every effect that the game starts.
class Ear final : public Component {
public:
    std::vector<HeardPlay> plays;
    int frame = 0;

    void hear(const Playback& sound) { plays.push_back({sound, frame}); }
};

/// The hand that the scripted player leaves idle. In turn it picks a slot by its key and clicks, which
/// punches when that slot is empty, turns the wheel, throws the hook, reloads and turns the wheel back.
class FreeHand final {
public:
    explicit FreeHand(TestGame& game) : game_(game) {}

    /// Call after the scripted player's hands, before every frame.
    Hand use(int frame) {
        if (grappleFrames_ > 0 && --grappleFrames_ > 0) game_.setButton(MouseButton::right, true);
        if (frame % busyHandFrames != 0) return Hand::none;
        const int turn = frame / busyHandFrames;
        switch (turn % 6) {
        case 0: game_.tap(Key{static_cast<int>(Key::Digit1) + turn / 6 % 2}); return Hand::key;
        case 1: game_.setButton(MouseButton::left, true); return Hand::none;
        case 2: game_.game().input().feedWheel(-1.0f); return Hand::wheel;
        case 3: grappleFrames_ = grappleHold; return Hand::none;
        case 4: game_.tap(game_.shared<SyncData>().r); return Hand::none;
        default: game_.game().input().feedWheel(1.0f); return Hand::wheel;
        }
    }

private:
    static constexpr int busyHandFrames = 50;
    static constexpr int grappleHold = 40;

    TestGame& game_;
    int grappleFrames_ = 0;
};

/// The music, and the ambience that lies under it.
void silenceBed(TestGame& game) {
    // The match's menus restore the stored settings as they start.
    game.shared<SyncData>().volume = 0.0f;
    for (const auto& ambience : game.scene().all<BiomeSound>()) {
        ambience->setEnabled(false);
        ambience->audioSource->volume = 0.0f;
    }
}

} // namespace

FightSound fightLevelOne(bool withBed) {
    Party party(0, TestGame::Content::tumblefire, {},
                [](int, GameSetup& setup) { setup.audioOutput = AudioOutput::recorded; });
    TestGame& game = party.host();
    const bool connected = party.connect();
    SyncData& match = game.shared<SyncData>();
    const Level& level = game.shared<ArenaCatalogue>().levels.at(0);
    match.isCampaign = true;
    match.chunkID = 0;
    match.numPlayers = level.numBots;
    match.health = level.health;
    match.botHealth = level.botHealth;
    match.gameMode = level.gameMode;
    if (!connected || !party.startMatch()) throw std::runtime_error("the first level did not start");

    Ear& ear = game.scene().create("Ear").add<Ear>();
    game.game().audio().played.connect(ear, &Ear::hear);
    ActionWatch watch(game);
    std::optional<ScriptedPlayer> player;
    FreeHand hand(game);
    const std::size_t before = game.game().audio().recording().size();
    for (int frame = 0; frame < std::lround(fightSeconds / TestGame::frameLength); ++frame) {
        ear.frame = frame;
        if (!withBed) silenceBed(game);
        Hand used = Hand::none;
        if (!player && game.scene().find(objects::localPlayer)) player.emplace(game, playerSeed);
        if (player) {
            player->play();
            used = hand.use(frame);
        }
        party.step();
        watch.look(frame, used, game.game().input().pressed(Key::Space));
    }
    const auto& all = game.game().audio().recording();
    return {{all.begin() + static_cast<std::ptrdiff_t>(before), all.end()},
            std::move(ear.plays),
            watch.happenings(),
            game.game().assetFolder() + "/audio"};
}

} // namespace tf::bench
