/*
 * Fills the bodies of the graphics and audio settings pages: each builder adds the component that
 * acts on the settings to the body, then lays out rows of controls for the player.
 */
#include "content/menu/option_rows.h"
#include "content/menu/pages.h"
#include "engine/game.h"
#include "frontend/audio_control.h"
#include "frontend/settings_manager.h"
#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

namespace tf {
namespace {

void addFlags(GameObject& body) {
    auto& manager = body.add<SettingsManager>();
    // Read from the shared arena catalogue while the page is built, so the catalogue must be
    // filled by then.
    manager.gameModeCount = modes::count;
    manager.mapCount = static_cast<int>(body.game().shared().get<ArenaCatalogue>().levels.size());
}

} // namespace

void buildGraphicsPage(GameObject& body) {
    Rows rows;
    addFlags(body);
    addGraphicsRows(body, rows);
}

void buildAudioPage(GameObject& body) {
    Rows rows;
    auto& control = body.add<AudioControl>();
    control.volume =
        addStepperRow(body, rows, "Music", control, &AudioControl::VolumeDown, &AudioControl::VolumeUp);
    control.sfx = addStepperRow(body, rows, "Effects", control, &AudioControl::SFXDown, &AudioControl::SFXUp);
}

} // namespace tf
