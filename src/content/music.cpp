#include "content/music.h"

#include "engine/scene/scene.h"
#include "frontend/music.h"

namespace tf {

void addMusic(Scene& scene) {
    GameObject& player = scene.create("Music");
    auto& music = player.add<Music>();
    music.audioSource = player.add<AudioSource>();
    for (const char* track :
         {"music/hook_line", "music/sunny_scuffle", "music/loose_limbs", "music/last_one_standing"})
        music.clips.emplace_back(track);
}

} // namespace tf
