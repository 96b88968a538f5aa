#pragma once

namespace tf {

class Scene;

/// Of the sounds, the folder of the music, which streams from its files.
inline constexpr const char* musicFolder = "music";

void addMusic(Scene& scene);

} // namespace tf
