// The asset tables of the script `resource` object, in its order: objects, sprites, sounds, audio assets,
// backgrounds, paths, fonts, timelines, scripts, rooms, shaders.
#pragma once
#include <cstddef>

#include "runner/scriptobj/builtins/ResourceNames.h"

const ResourceNameTable* Runner_ResourceTables(size_t* count);

// In name-keyed mode, after the walk of the data file: the script `resource` object over these tables.
void Runner_BuildResourceObject();
