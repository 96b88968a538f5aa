#include "frontend/hud_looks.h"

#include "combat/health_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "fighter/player_control.h"
#include "frontend/esc_menu.h"
#include "match/level_records.h"
#include "match/level_start.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

namespace tf {
namespace {

constexpr float goalTime = 4;
constexpr float fadeTime = 0.5f;
constexpr float buttonDelay = EndPanel::delay + 0.4f;
/// For each point of the effects volume.
constexpr float fanfareVolume = 0.006f;

std::string goalOf(const SyncData& match) {
    if (match.isCampaign) return "Level " + std::to_string(match.chunkID + 1) + ": take out every bot";
    if (match.gameMode == modes::scavenger) return "The edges fall away: be the last one standing";
    return "Be the last one standing";
}

bool localFighterDead(const Scene& scene) {
    const auto body = scene.find(objects::localPlayer);
    return body && body->get<HealthAI>()->deaded;
}

} // namespace

void StartNote::update(float dt) {
    if (!cue->activeSelf()) age_ += dt;
    goal->text = goalOf(shared<SyncData>());
    goal->color.a = std::clamp(std::min(age_, goalTime - age_) / fadeTime, 0.0f, 1.0f);
    moved_ = moved_ || playerHasMoved();
    strip->alpha = moved_ ? std::max(strip->alpha - dt / fadeTime, 0.0f) : paused() ? 0.0f : 1.0f;
    if (age_ > goalTime && strip->alpha <= 0) object().setActive(false);
}

/// The pause menu lists every control, and the strip's ends would show at its sides.
bool StartNote::paused() {
    if (!pause_) pause_ = scene().first<EscMenu>();
    return pause_ && pause_->state;
}

/// By the keys, the sticks or the mouse: whatever walks or jumps.
bool StartNote::playerHasMoved() {
    if (!player_)
        if (const auto body = scene().find(objects::localPlayer)) player_ = body->get<PlayerControl>();
    return player_ && (player_->a || player_->d || player_->space);
}

/// The controls strip would lie under the panel's buttons, so the start's note goes with the match.
void EndPanel::switchedOn() {
    if (const auto note = scene().first<StartNote>()) note->object().setActive(false);
    object().get<AudioSource>()->playOneShot(localFighterDead(scene()) ? soundIfDead : sound,
                                             shared<SyncData>().sfx * fanfareVolume);
    const auto group = object().get<CanvasGroup>();
    group->interactable = false;
    after(buttonDelay, [group] { group->interactable = true; });
}

/// This run's grade beside the best, so that a player sees whether they beat it.
void BestGrade::switchedOn() {
    const SyncData& match = shared<SyncData>();
    const auto levelCount = static_cast<int>(shared<ArenaCatalogue>().levels.size());
    const auto record = levelRecord(prefs(), match.chunkID, levelCount);
    std::string line = "Your best grade: " + StartCampaignLevel::gradeFor(record.value_or(0));
    if (const auto body = scene().find(objects::localPlayer)) {
        const float run = StartCampaignLevel::recordFor(body->get<HealthAI>()->health, match.health);
        line = "This run: " + StartCampaignLevel::gradeFor(run) + "    " + line;
    }
    text->text = line;
}

void Spin::lateUpdate(float dt) {
    object().setLocalAngle(object().localAngle() + speed * dt);
}

void ShowWith::lateUpdate(float) {
    follower->setActive(leader->enabled());
}

} // namespace tf
