#pragma once

/// How far behind the fighters each kind of scenery is drawn.
namespace tf::depths {

inline constexpr float haze = 90;
inline constexpr float trees = 24;
inline constexpr float walls = 20;
inline constexpr float rocks = 12;
inline constexpr float props = 10;
inline constexpr float plants = 8;
inline constexpr float chains = 7;
inline constexpr float machinery = 6;
inline constexpr float hazards = 5;
inline constexpr float ground = 4;
inline constexpr float frontProps = 2;
inline constexpr float sea = -6;
/// Between landforms, so that the later of two covers the earlier.
inline constexpr float step = 0.02f;

} // namespace tf::depths
