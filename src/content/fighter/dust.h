#pragma once

#include "engine/scene/template.h"

namespace tf {

Template jumpDustTemplate();
/// Where a grapple hook bites.
Template hookSparksTemplate();

} // namespace tf
