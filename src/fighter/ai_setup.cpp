/*
 * Sets a fighter up, keeps the host's tally of the living in step with it, and on the local
 * player's body decides when the match is over. Two delayed flags, one set from start and one from
 * authorityGained, must both be up before the end checks begin. Death is noticed in update just
 * before keepCount runs, so a fighter leaves the tally in the same frame.
 */
#include "fighter/ai_setup.h"

#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "fighter/match_end.h"
#include "fighter/player_control.h"
#include "fighter/spawn_rocket_ai.h"
#include "fighter/sync_name.h"
#include "frontend/game_services.h"
#include "frontend/update_ui.h"
#include "match/player_management.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "world/chunk_load.h"

namespace tf {
namespace {

constexpr float checksDelay = 1.0f;
constexpr float nameTagDelay = 3.0f;
/// Long enough for every fighter to have arrived.
constexpr float panelsDelay = 5.0f;
constexpr int framesBetweenChecks = 30;

} // namespace

// Pairs each collider with those before it, so no pair comes up twice: three colliders give (1,0),
// (2,0) and (2,1). An empty or single list does nothing.
void ignoreEachOther(const std::vector<Ref<Collider>>& colliders) {
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) colliders[i]->ignore(*colliders[j]);
}

void AISetup::start() {
    spawnRocket = object().get<SpawnRocketAI>();
    ignoreEachOther(colliders);
    after(panelsDelay, [this] { started = true; });
}

void AISetup::authorityGained() {
    shared<SyncData>().failed = false;
    if (object().get<PlayerControl>()) becomeLocalPlayer();
    after(checksDelay, [this] { ready = true; });
}

void AISetup::becomeLocalPlayer() {
    object().setName(objects::localPlayer);
    if (const auto canvas = scene().find(objects::matchCanvas))
        canvas->get<UpdateUIRefrence>()->updateUI->adopt({*refrenceKeeper, *health, *shoot, *posHUD});
    after(nameTagDelay, [this] { CmdSpawnName(); });
    // A chunk that arrives together with the body has no loader before its own first frame.
    after(checksDelay, [this] { loadChunksAround(object()); });
}

void AISetup::spawnNameTag() {
    // The flag is set before the work, so a repeated command spawns no second tag.
    if (std::exchange(tagged_, true)) return;
    GameObject& tag = scene().instantiate(nameTag, object().position());
    network().spawn(tag, owner());
    tag.get<SyncName>()->CmdUpdateParent(object());
}

void AISetup::update(float) {
    // The counter moves only once the first two conditions hold, and 31 is the first value above
    // the limit, so the body runs on every 31st such frame.
    if (playerManagement && ready && ++count > framesBetweenChecks) {
        count = 0;
        if (started && object().name() == objects::localPlayer) checkForEnd();
    }
    if (!dead && health->health <= 0.0f && spawnRocket->ready) {
        dead = true;
        if (const auto services = scene().first<GameServices>()) services->Kill();
    }
    keepCount();
}

void AISetup::keepCount() {
    if (!playerManagement) playerManagement = PlayerManagement::ofHost(scene());
    // Nothing to do while counted_ already agrees with being alive. A living fighter is added once
    // and taken off once at death; one that died before the host's player object was found is
    // never added.
    if (!playerManagement || counted_ == !dead) return;
    counted_ = !dead;
    playerManagement->totalPlayers += counted_ ? 1 : -1;
}

// A player who leaves takes a living fighter along.
void AISetup::destroyed() {
    if (counted_ && playerManagement) --playerManagement->totalPlayers;
}

// Outside the campaign one living human, or none, ends the match. In the campaign the win is
// tested first and latched by stop, which also rules out a later defeat. The two show calls have
// no latch here and are repeated at each check while their condition lasts.
void AISetup::checkForEnd() {
    const MatchEnd end(*this);
    if (!shared<SyncData>().isCampaign) {
        if (end.livingHumans() <= 1) end.showLastStanding();
    } else if (!stop && end.livingBots() == 0 && end.livingHumans() > 0) {
        stop = true;
        end.winLevel();
    } else if (!stop && dead) {
        const int survivors = end.livingHumans();
        for (int i = 0; i < survivors; ++i) log::debug("What: a fighter lies dead, and a human still stands");
        if (survivors == 0) end.showDefeat();
    }
}

} // namespace tf
