// A room's layers over its life: read from the ROOM record, copied into the running room, bound at room
// start, unbound at room end, advanced once per step.
#pragma once
#include <cstdint>

class ChunkWords;
class CRoom;

// The layer list at `listOffset` of the file (0: none) into the room as loaded; false when the list, a
// layer record, its element records, texts or cells do not lie inside the file.
bool Room_LoadLayers(CRoom* room, const ChunkWords& words, uint32_t listOffset);
// The running room's layers become copies of the loaded room's (elements unbound, ids kept).
void Room_CopyLayers(CRoom* running, CRoom* loaded);
// Every element and every layer of the room removed; the hashes emptied.
void Room_ClearLayers(CRoom* room);
// Room start (newer data format): clocks restarted, elements bound, every instance placed, the layer-script
// instance made.
void Room_PrepareLayers(CRoom* room);
// Room end: every element unbound, the layer-script instance deleted.
void Room_UnbindLayers(CRoom* room);
// The per-step advance (newer data format): offsets scroll, images and tile-map frames animate.
void Room_AdvanceLayers(CRoom* room);
