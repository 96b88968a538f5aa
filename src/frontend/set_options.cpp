/*
 * Handlers for the pause menu's buttons, and labels that are refreshed each frame from the
 * display's current values. Changes go through `chooseDisplaySetting()` or `renamePlayer()`, and
 * the label or field is then filled from the resulting value. Paging works by setting the page
 * objects active or inactive.
 */
#include "frontend/set_options.h"

#include "engine/game.h"
#include "engine/net/network.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/esc_menu.h"
#include "frontend/player_identity.h"
#include "frontend/stored_settings.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

void flip(GameObject& object) {
    object.setActive(!object.activeSelf());
}

void turnPage(GameObject& from, GameObject& to) {
    from.setActive(false);
    to.setActive(true);
}

} // namespace

void SetOptions::switchedOn() {
    showSwitch();
    if (inputField) inputField->setText(shared<SyncData>().name);
}

void SetOptions::lateUpdate(float) {
    showSwitch();
}

void SetOptions::showSwitch() {
    // An instance that is neither switch leaves here, so it may go without a `text`. If both flags
    // are set, vsync wins.
    if (!isVsync && !isAA) return;
    const bool on = isVsync ? display().verticalSync : display().antiAliasing > 0;
    text->text = on ? "ON" : "OFF";
}

void SetOptions::Vsync() {
    chooseDisplaySetting(game(), stored::vsync, display().verticalSync ? 0 : 1);
    showSwitch();
}

void SetOptions::AA() {
    // Any sample count above 0 means on and turns to 0; from 0 it goes to the setting's fallback.
    const int samples = display().antiAliasing > 0 ? 0 : stored::antiAliasing.fallback;
    chooseDisplaySetting(game(), stored::antiAliasing, samples);
    showSwitch();
}

void SetOptions::SetName() {
    renamePlayer(game(), inputField->text());
    // After a refused blank name this brings the old one back into the field.
    inputField->setText(shared<SyncData>().name);
}

void SetOptions::Resume() {
    esc->esc = true;
}

void SetOptions::MainMenu() {
    network().stop();
    scene().load(scenes::lobby);
}

void SetOptions::Quit() {
    game().quit();
}

void SetOptions::SwitchArrow() {
    // Both arrows are only flipped, so they must start in opposite states for one of them to show.
    flip(*LArrow);
    flip(*RArrow);
}

void SetOptions::SwitchOptions() {
    flip(*options);
    // Derived from the options page after its flip, so that exactly one of the two is active even
    // if they were out of step.
    menu->setActive(!options->activeSelf());
}

void SetOptions::OpenKeybinds() {
    turnPage(*options, *keybinds);
}

void SetOptions::Back() {
    turnPage(*options, *menu);
}

void SetOptions::BackKey() {
    turnPage(*keybinds, *options);
}

} // namespace tf
