#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tf {

/// A fighter's inventory has this many slots, each with a key flag and a key of its own.
inline constexpr int slotCount = 4;

} // namespace tf

/// The names under which a driver's wishes travel to every copy of its fighter.
namespace tf::keyFlags {

// Held: sent on every change.
inline constexpr std::string_view left = "a";
inline constexpr std::string_view right = "d";
inline constexpr std::string_view crouch = "s";
inline constexpr std::string_view fire = "lClick";
inline constexpr std::string_view grapple = "rClick";

// Pressed: sent once, and cleared by whoever acts on it.
inline constexpr std::string_view jump = "space";
inline constexpr std::string_view firstJump = "spaceFirst";
inline constexpr std::string_view pickUp = "e";
inline constexpr std::string_view reload = "r";
inline constexpr std::string_view slotOne = "one";
inline constexpr std::string_view slotTwo = "two";
inline constexpr std::string_view slotThree = "three";
inline constexpr std::string_view slotFour = "four";

inline constexpr std::array all{left,   right,  crouch,  fire,    grapple,   jump,    firstJump,
                                pickUp, reload, slotOne, slotTwo, slotThree, slotFour};

inline bool known(std::string_view name) {
    return std::ranges::find(all, name) != all.end();
}

} // namespace tf::keyFlags
