#pragma once

#include "content/ui/widgets.h"

namespace tf {

struct KeyBinding;

/// What lies under writing on the HUD, so that it reads over any arena.
inline constexpr Color plateColor = theme::ink.withAlpha(0.62f);

enum class Stick { move, aim };

/// A stick's ring at its default place, with the knob as its first child.
RectTransform& addStickRing(GameObject& parent, Stick stick);

/// A key of the keyboard with that text on it.
Text& addKeycap(GameObject& parent, const Place& place, std::string text);
/// The same, showing whichever key is bound.
void addKeycap(GameObject& parent, const Place& place, const KeyBinding& binding);

} // namespace tf
