#pragma once

// Each of these fills the body of one framed page of the menu.
namespace tf {

class GameObject;

// Playing.

// The shop, settings and profile.

// Controls.

} // namespace tf
