#pragma once

#include "engine/scene/template.h"

namespace tf {

Template podTemplate();
/// The column of light that marks where a pod will arrive.
Template podBeamTemplate();

} // namespace tf
