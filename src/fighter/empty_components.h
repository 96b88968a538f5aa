#pragma once

#include "engine/scene/component.h"

namespace tf {

// Markers without behaviour.
class KeepScale final : public Component {};
class BackFollow final : public Component {};
class PlayerColor final : public Component {};

} // namespace tf
