// Finding the indices that documents state for named assets, and checking them against the tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/AssetCatalogue.h"
#include "tools/assets/NameScan.h"

namespace assettools {

struct StatedIndex {
    std::string name;
    int index = 0;
    int line = 0; // 1-based
};

// Indices stated next to an asset-prefixed name, in backticks or not, in these forms:
//   "`spr_X` (sprite 379", "`rm_X` (room 99 of the room order)", "`obj_X` (object #696)", "`obj_X` (#67)",
//   "sound 83 (`snd_X`)" - a kind word that fits the name's prefix, or '#';
//   "784 (`spr_X`)", "794 (the sprite index of `spr_X`" - sprites, sounds and rooms, from 10 up, since game
//   code passes those indices as values and small numbers there are counts or settings;
//   "`obj_X` (262)" - objects and rooms, from 100 up, the parenthesis holding the number alone;
//   "\"bg_X\" finds index 3" - a look-up by name;
//   a number right before the backticked name: "#88 `rm_X`"; "sprite 751 `spr_X`" and "objects 525 `obj_A`,
//   526 `obj_B`" (the kind named, from 10 up, and the list it leads); "| 68 `rm_X` |", "= 64 `rm_X`",
//   ": 71 `rm_X`", "default 837 `spr_X`" (rooms, sprites and sounds where a value goes, from 10 up); "| 500
//   `obj_X` |" and "(415 `obj_X`)" (an object alone in a cell or parenthesis, from 100 up).
// Placed-instance ids (six digits) are no indices, nor counts of placed instances ("24 `obj_X`").
std::vector<StatedIndex> IndexScan_Text(std::string_view text);

// Each stated index that the tables do not keep: a different index, the row not marked `given`, or no row
// of that name at all.
std::vector<std::string> IndexScan_Check(const AssetCatalogue& catalogue, const std::vector<ScanDocument>& documents);

} // namespace assettools
