#include "frontend/esc_menu.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "fighter/key_bindings.h"
#include "fighter/player_control.h"
#include "frontend/stored_settings.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

void EscMenu::start() {
    restoreSettings();
}

void EscMenu::restoreSettings() {
    if (!inMatch()) restoreMatchSettings();
    applyVolumes(game());
    applyDisplaySettings(game());
    restoreKeyBindings(game());
}

bool EscMenu::inMatch() const {
    return object().childCount() == 1;
}

/// In the menu only: a running match has its own, from the level or the host.
void EscMenu::restoreMatchSettings() {
    auto& record = shared<SyncData>();
    // A campaign level's health is meant for a fight against a crowd, not for the next free-for-all.
    const int lastChosen = record.isCampaign ? SyncData().health : record.health;
    record.health = stored::health.stored(prefs()).value_or(lastChosen);
    record.numPlayers = prefs().getInt("playerNum", record.numPlayers);
    record.worldSize = stored::worldSize.stored(prefs()).value_or(record.worldSize);
}

void EscMenu::update(float) {
    if (input().pressed(Key::Escape) && !pressCancelButton()) esc = true;
    const bool toggled = std::exchange(esc, false);
    if (toggled) toggle();
    if (toggled || state) holdFighter();
}

bool EscMenu::pressCancelButton() {
    for (const Ref<CancelButton>& cancel : scene().all<CancelButton>()) {
        GameObject& button = cancel->object();
        const Rect area = button.get<RectTransform>()->frame().area;
        if (game().ui().objectAt((area.min + area.max) / 2.0f) != &button) continue;
        button.get<Button>()->onClick.emit();
        return true;
    }
    return false;
}

void EscMenu::toggle() {
    state = !state;
    escMenu->setActive(!state);
    object().child(object().childCount() - 1).setActive(state);
}

/// In every frame of the pause, since the fighter may arrive after it began.
void EscMenu::holdFighter() {
    const Ref<GameObject> fighter = scene().find(objects::localPlayer);
    const Ref<PlayerControl> control = fighter ? fighter->get<PlayerControl>() : nullptr;
    if (!control || control->enabled() != state) return;
    if (state) control->releaseHeldKeys();
    control->setEnabled(!state);
}

} // namespace tf
