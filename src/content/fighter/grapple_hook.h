#pragma once

#include "engine/scene/template.h"

namespace tf {

Template grappleHookTemplate();

} // namespace tf
