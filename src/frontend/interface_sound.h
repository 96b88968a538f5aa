#pragma once

#include <string>

namespace tf {

class Component;

/// The volume of the interface's sounds for each point of the effects setting.
inline constexpr float interfaceVolumePerSfx = 0.6f / 100;

/// Plays a clip through the main camera's source; without one, nothing.
void playInterfaceSound(const Component& source, std::string clip);

} // namespace tf
