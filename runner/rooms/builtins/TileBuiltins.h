// Legacy tile built-ins: add, find, query, change and delete the tiles of the current room.
#pragma once

void Tile_RegisterBuiltins();
