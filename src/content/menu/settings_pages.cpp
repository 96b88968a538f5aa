#include "content/menu/option_rows.h"
#include "content/menu/pages.h"
#include "engine/game.h"
#include "frontend/audio_control.h"
#include "frontend/frame_counter.h"
#include "frontend/settings_manager.h"
#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

namespace tf {
namespace {

Dropdown& addList(GameObject& body, Rows& rows, const std::string& name, std::vector<std::string> options) {
    return addDropdown(body, name, addCaption(body, rows.next(), name), std::move(options));
}

void addLists(GameObject& body, Rows& rows) {
    auto& manager = body.add<SettingsManager>();
    manager.gameModeCount = modes::count;
    manager.mapCount = static_cast<int>(body.game().shared().get<ArenaCatalogue>().levels.size());
    manager.resList = {{960, 540}, {1280, 720}, {1600, 900}};
    manager.ResDropdown = addList(body, rows, "Resolution", {"960 wide", "1280 wide", "1600 wide", "Native"});
    manager.ResDropdown->onValueChanged.connect(manager, &SettingsManager::ResUpdate);
    manager.FPSDropdown = addList(body, rows, "Frame rate", {"15", "30", "60", "Vertical sync"});
    manager.FPSDropdown->onValueChanged.connect(manager, &SettingsManager::FPSUpdate);
    manager.AADropdown = addList(body, rows, "Anti-aliasing", {"Off", "2x", "4x"});
    manager.AADropdown->onValueChanged.connect(manager, &SettingsManager::AntiAliasingUpdate);
}

} // namespace

void buildGraphicsPage(GameObject& body) {
    Rows rows;
    addLists(body, rows);
    addFullScreenRow(body, rows);
    Button& button = addButtonRow(body, rows, "Frame counter");
    auto& counter = button.object().add<ShowFPS>();
    counter.text = labelOf(button);
    button.onClick.connect(counter, &ShowFPS::FPSSwitch);
}

void buildAudioPage(GameObject& body) {
    Rows rows;
    auto& control = body.add<AudioControl>();
    control.volume =
        addStepperRow(body, rows, "Music", control, &AudioControl::VolumeDown, &AudioControl::VolumeUp);
    control.sfx = addStepperRow(body, rows, "Effects", control, &AudioControl::SFXDown, &AudioControl::SFXUp);
}

} // namespace tf
