#pragma once

#include "engine/scene/template.h"

namespace tf {

/// For a fighter in a match, and for its ghost.
Template matchCameraTemplate();
/// A closer view, for the menu's demo fighter.
Template menuCameraTemplate();

} // namespace tf
