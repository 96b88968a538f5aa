#pragma once

#include "engine/scene/template.h"

namespace tf {

/// A relay player's networked player object, with its placeholder.
Template relayObjectTemplate();

/// Stands beside the body that its PlayerSetupAI names, with a placeholder of its own.
Template relayObjectAITemplate();
/// A fighter's body in the shape that an AI relay object expects.
Template servedBodyTemplate();

} // namespace tf
