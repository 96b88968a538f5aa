#pragma once

#include "engine/scene/template.h"

namespace tf {

/// A pod without an engine: its body, its capsule and its wreck.
void buildPodShell(GameObject& pod);

Template podTemplate();
/// The column of light that marks where a pod will arrive.
Template podBeamTemplate();

} // namespace tf
