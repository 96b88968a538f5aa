#pragma once

#include "engine/scene/template.h"

namespace tf {

class Scene;

Template humanTemplate();
Template botTemplate();
/// Stands in the menu for another member of the party.
Template avatarTemplate();

/// The fighter that roams the menu in the player's looks.
void addDemoFighter(Scene& scene);
/// Everything of a fighter's that a server spawns.
void registerFighterTemplates(TemplateLibrary& library);

} // namespace tf
