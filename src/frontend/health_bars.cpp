#include "frontend/health_bars.h"

#include "combat/health_ai.h"
#include "engine/ui/image.h"
#include "shared/sync_data.h"

namespace tf {

/// Goes by the share, since a client learns the match's full health only a while after its own.
void HealthBars::update(float) {
    if (!fighter) return;
    const float share = fighter->health / static_cast<float>(shared<SyncData>().health);
    if (share == std::exchange(shownShare_, share)) return;
    for (const Ref<Image>& half : halves) half->fillAmount = glm::clamp(share, 0.0f, 1.0f);
}

} // namespace tf
