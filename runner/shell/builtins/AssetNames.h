// Names of the game's assets as game code looks them up (asset_get_index): the asset tables of every
// library, then the script constants.
#pragma once

struct ScriptValue;

// The number a name stands for: an asset index (exact name; sprites, objects, sounds of either table,
// backgrounds, paths, fonts, timelines, scripts, rooms, in that order), else a constant (exact name, last
// first); false with `out` the real -1 when neither.
bool Runner_ResolveAssetName(const char* name, ScriptValue* out);
