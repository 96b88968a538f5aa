#pragma once

#include "content/ui/place.h"
#include "content/ui/theme.h"

namespace tf {

class GameObject;

inline constexpr Vec2 walletSize{470, theme::controlHeight};
/// From the top right corner.
inline constexpr Vec2 walletOffset{-theme::margin, -24};

/// The balance and the button that offers a video, in the top right corner.
void addWallet(GameObject& parent);
/// The daily greeting, and the rewarded videos with their built-in clip.
void addRewards(GameObject& canvas);

} // namespace tf
