#pragma once

#include "content/ui/controls.h"

namespace tf {

struct PanelParts {
    Text& title;
    GameObject& body;
};

/// Turns `root` into a closed page of the menu, which openPanel and closePanel then show and hide. Child 1 is
/// the box, with the title at its child 0 and the body at its child 1.
PanelParts makePage(GameObject& root, std::string title, const Place& place);

/// The size of the box that has a body of that size.
Vec2 boxAround(Vec2 body);

inline constexpr Vec2 dialogSize{940, 520};

/// The same layout in the middle of the screen, over a shade that stops the pointer and above all else on its
/// canvas. It is closed until openPanel.
PanelParts makeDialog(GameObject& root, std::string title, Vec2 size = dialogSize,
                      Color ribbon = theme::orange);
/// The same look without an animator, for a box that is shown by activating it. It pops in by itself.
PanelParts makeNotice(GameObject& root, std::string title, Vec2 size, Color ribbon);

/// Fills the body above the row of buttons.
Text& addDialogMessage(GameObject& body, std::string message);
/// Button `index` of the `count` in a dialog's bottom row.
Place dialogButton(int index, int count);
/// Makes the button close the dialog and remove it afterwards.
void removesDialog(Button& button, GameObject& root);
/// Makes the button close the dialog, which stays for the next time.
void hidesDialog(Button& button, GameObject& root);

/// Gives a scene's canvas object its Canvas, its camera and the escape dialog.
void makeSceneCanvas(GameObject& root);
/// The canvas "NoDestroyCanvas" with the message dialog that every scene shares.
void buildNoDestroyCanvas(GameObject& root);

} // namespace tf
