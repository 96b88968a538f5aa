#pragma once

#include "content/fighter/fighter_rig.h"
#include "engine/scene/template.h"

namespace tf {

/// Gives every part its picture from a skin's folder, ready to take the body's colour.
void addLooks(const FighterRig& rig, std::string_view skin);

/// The flash of a fighter that is hit. After its health.
void addHitFlash(const FighterRig& rig);
/// The outline and the place in front that set this device's fighter apart from the others.
void addOwnMark(const FighterRig& rig);

Template nameTagTemplate();

} // namespace tf
