// The placed-instance creation codes the game's source defines, and how the placement table binds them.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {

// The function names ("rux_RoomCC_<room>_<n>_Create") of every INSTANCE_CREATE(room, n) in the text.
std::set<std::string> CodeScan_Text(std::string_view text);

// The same over every .cpp file below the folder (headers only describe the form).
std::set<std::string> CodeScan_Folder(const std::string& folder);

// Each placed-instance code that no row of room_instances.tsv names, each row marked as running creation
// code that names no function or one the code does not define, and each code that two rows name.
std::vector<std::string> CodeScan_Check(const AssetCatalogue& catalogue, const std::set<std::string>& codes);

} // namespace assettools
