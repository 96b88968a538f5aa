/*
 * Resets the shared kill count at the start, then rewrites the label only in frames where the
 * count has changed.
 */
#include "combat/kill_sync.h"

#include "engine/ui/text.h"
#include "shared/sync_data.h"

namespace tf {

void KillSync::start() {
    shared<SyncData>().kills = 0;
    show();
}

void KillSync::update(float) {
    if (kills != shared<SyncData>().kills) show();
}

void KillSync::show() {
    kills = shared<SyncData>().kills;
    text->text = "Kills: " + std::to_string(kills);
}

} // namespace tf
