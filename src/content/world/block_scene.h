#pragma once

#include <string_view>

namespace tf {

class Scene;

inline constexpr std::string_view blockScene = "Blocks";

/// A row of block-grid terrain under a fixed camera. No menu leads here.
void buildBlockScene(Scene& scene);

} // namespace tf
