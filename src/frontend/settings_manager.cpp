/*
 * Makes both flag lists anew with every flag off, dropping earlier choices, then applies the
 * display settings.
 */
#include "frontend/settings_manager.h"

#include "frontend/stored_settings.h"
#include "shared/sync_data.h"

namespace tf {

void SettingsManager::start() {
    shared<SyncData>().gameModes.assign(gameModeCount, false);
    shared<SyncData>().maps.assign(mapCount, false);
    applyDisplaySettings(game());
}

} // namespace tf
