#include "frontend/hud_looks.h"

#include "combat/health_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr float readingTime = 11;
constexpr float fadeTime = 0.5f;
constexpr float buttonDelay = 0.6f;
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
    group->alpha = std::clamp(std::min(age_, readingTime - age_) / fadeTime, 0.0f, 1.0f);
    if (age_ > readingTime) object().setActive(false);
}

void EndPanel::switchedOn() {
    object().get<AudioSource>()->playOneShot(localFighterDead(scene()) ? soundIfDead : sound,
                                             shared<SyncData>().sfx * fanfareVolume);
    const auto group = object().get<CanvasGroup>();
    group->interactable = false;
    after(buttonDelay, [group] { group->interactable = true; });
}

void Spin::lateUpdate(float dt) {
    object().setLocalAngle(object().localAngle() + speed * dt);
}

void ShowWith::lateUpdate(float) {
    follower->setActive(leader->enabled());
}

} // namespace tf
