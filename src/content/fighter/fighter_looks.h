#pragma once

#include "content/fighter/fighter_rig.h"
#include "engine/scene/template.h"

namespace tf {

/// Gives every part its picture from a skin's folder, ready to take the body's colour.
void addLooks(const FighterRig& rig, std::string_view skin);

Template nameTagTemplate();

} // namespace tf
