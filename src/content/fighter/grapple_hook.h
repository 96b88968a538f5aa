#pragma once

#include "engine/scene/template.h"

namespace tf {

class Hook;

/// Gives a hook its body, its claw and its line.
void furnishHook(Hook& activator, float mass, float drag);

Template grappleHookTemplate();

} // namespace tf
