/*
 * Assembles the match canvas from its parts and wires them together. The order matters: addPrompts
 * puts the GhostHint on the HUD, and addInventory creates the controller, so both must run before
 * the hint can be given its controller.
 */
#include "content/hud/hud.h"
#include "content/ui/dialogs.h"
#include "frontend/health_bars.h"
#include "frontend/hud_cues.h"
#include "frontend/pos_hud.h"
#include "frontend/update_ui.h"

namespace tf {

void buildPlayerUI(GameObject& canvas) {
    makeSceneCanvas(canvas);
    GameObject& hud = addWidget(canvas, "HUD", whole);
    hud.add<HUD>();
    addPrompts(hud);
    addControls(hud);
    const Gauges gauges = addGauges(hud);

    UpdateUI& controller = addInventory(canvas, hud);
    controller.gauges = gauges;
    canvas.add<UpdateUIRefrence>().updateUI = controller;
    hud.get<GhostHint>()->controller = controller;
    addStartNote(hud, controller);
    addEndPanels(canvas, controller);
}

} // namespace tf
