#pragma once

#include "engine/scene/template.h"

namespace tf {

/// A menu that a fighter works with its body: "Switch", "Mode0" to "Mode2" and "Spike", standing on
/// y = 0, with the entries "Entries/Address" and "Entries/Count" on a canvas of its own.
/// The lobby does not hold one, since its demo fighter would blunder into it.
Template physicalMenuTemplate();

} // namespace tf
