#pragma once

#include "content/ui/place.h"
#include "content/ui/theme.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>

namespace tf {

// The passive widgets. Each `add` function appends a child to `parent`; each `make` function turns an
// existing object, such as the root of a template, into the widget.

RectTransform& makeWidget(GameObject& object, const Place& place);
GameObject& addWidget(GameObject& parent, std::string name, const Place& place);

/// Keeps its shape within the place.
Image& addPicture(GameObject& parent, std::string name, const Place& place, Sprite sprite,
                  Color color = theme::white);
/// One of the pictures in art/ui/icons.
Image& addIcon(GameObject& parent, const Place& place, std::string_view icon);

Image& makeSurface(GameObject& object, PanelArt art, Color color = theme::white);
Image& addSurface(GameObject& parent, std::string name, const Place& place, PanelArt art,
                  Color color = theme::white);

Text& makeLabel(GameObject& object, std::string text, const TextLook& look = theme::body);
Text& addLabel(GameObject& parent, std::string name, const Place& place, std::string text,
               const TextLook& look = theme::body);

/// Invisible, but stops the pointer.
GameObject& addTouchArea(GameObject& parent, std::string name, const Place& place);

/// Writes the caption into the left of the row and returns the place on its right, for a control.
Place addCaption(GameObject& parent, const Place& row, std::string caption);

/// A scrolling hollow. Both return the object to put the entries under, which is the hollow's child 0 / child
/// 0.
GameObject& addScrollList(GameObject& parent, std::string name, const Place& place, bool followsEnd = false);
GameObject& addScrollGrid(GameObject& parent, std::string name, const Place& place, Vec2 cellSize);
/// A scrolling grid without a hollow, whose cells may fill the place to its edges; its thumb lies just
/// outside the right edge. Returns the grid, named `name`, in "Scroll/View".
GameObject& addOpenScrollGrid(GameObject& parent, std::string name, const Place& place, Vec2 cellSize,
                              float spacing);

} // namespace tf
