#include "content/hud/hud.h"

#include "content/ui/dialogs.h"
#include "frontend/escape.h"
#include "frontend/pos_hud.h"
#include "frontend/update_ui.h"

namespace tf {
namespace {

void addPauseButton(GameObject& canvas, GameObject& hud) {
    const Place corner = at(anchor::topRight, Vec2(-theme::margin), Vec2(theme::controlHeight));
    addButton(hud, "Pause", corner, {.icon = "pause", .color = theme::violet})
        .onClick.connect(*canvas.get<Escape>(), &Escape::Esc);
}

} // namespace

void buildPlayerUI(GameObject& canvas) {
    makeSceneCanvas(canvas);
    GameObject& hud = addWidget(canvas, "HUD", whole);
    hud.add<HUD>();
    addControls(hud);
    addGauges(hud);
    addPauseButton(canvas, hud);

    UpdateUI& controller = addInventory(canvas, hud);
    canvas.add<UpdateUIRefrence>().updateUI = controller;
    addStartNote(hud, controller);
    addEndPanels(canvas, controller);
}

} // namespace tf
