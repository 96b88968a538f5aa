#pragma once

// The canvas of a match, and the parts that it is made of.
namespace tf {

class GameObject;
class UpdateUI;
struct Gauges;

/// Fills the object "PlayerUI".
void buildPlayerUI(GameObject& canvas);

/// The two sticks, their buttons, and the area from which a mouse works them.
void addControls(GameObject& hud);
/// Health, the position bar, the reload indicator and the two counts.
Gauges addGauges(GameObject& hud);
/// The strip of slots on the HUD, and the object "Inventory" with its panel.
UpdateUI& addInventory(GameObject& canvas, GameObject& hud);
/// The goal and the main controls, at the start of a match.
void addStartNote(GameObject& hud, UpdateUI& controller);
/// Every control, for the pause menu.
void addControlsList(GameObject& parent);
/// What the list needs of the screen's height.
float controlsListHeight();
/// The hints that come up when a weapon is in reach, and when the player is out.
void addPrompts(GameObject& hud);
void addEndPanels(GameObject& canvas, UpdateUI& controller);

} // namespace tf
