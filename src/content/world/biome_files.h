#pragma once

#include "world/biome.h"

namespace tf {

class Definition;

/// Throws a DefinitionError for a malformed file, and for indexes that repeat or leave a gap.
BiomeCatalogue readBiomes(const std::vector<Definition>& files);

} // namespace tf
