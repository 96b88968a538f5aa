#pragma once

namespace tf {

class Scene;

void addMusic(Scene& scene);

} // namespace tf
