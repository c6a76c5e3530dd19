// The placed instances of the catalogue, room by room, as the ROOM chunk holds them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/RoomChunkWriter.h"
#include "tools/gamedata/CatalogueRows.h"
#include "tools/gamedata/CodeNames.h"

namespace gamedata {

// Indexed by room index; each instance's creation code is the compiled function its notes name, when
// there is one.
std::vector<std::vector<datafile::RoomInstanceDef>> Placements_Of(const Catalogue& catalogue, const CodeNames& code);

// The highest instance id of the placements (given or assigned), at least `floor`.
int32_t Placements_LastId(const Catalogue& catalogue, int32_t floor);

// The instance creation function a notes cell names ("rux_RoomCC_<room>_<n>_Create"), or "".
std::string Placements_CodeName(std::string_view notes);

} // namespace gamedata
