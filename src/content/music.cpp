/*
 * Creates the scene's music player with an audio source and a list of tracks, each named by its
 * path below the music folder, such as "music/hook_line".
 */
#include "content/music.h"

#include "engine/scene/scene.h"
#include "frontend/music.h"

namespace tf {

void addMusic(Scene& scene) {
    GameObject& player = scene.create("Music");
    auto& music = player.add<Music>();
    music.audioSource = player.add<AudioSource>();
    for (const char* track : {"hook_line", "sunny_scuffle", "loose_limbs", "last_one_standing"})
        music.clips.emplace_back(std::string(musicFolder) + "/" + track);
}

} // namespace tf
