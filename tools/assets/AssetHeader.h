// Writing the C++ header of asset index constants from the catalogue's tables.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {

// The header text: in namespace assets, one `inline constexpr int <name> = <index>;` per asset of the
// prefixed kinds, scripts in namespace assets::script (their names have no prefix), and per kind a std::array
// of {index, name} pairs sorted by index. Rows without a whole-number index are left out. A name that is
// not a C++ identifier, or that two kinds share, is a problem and no text is made.
bool AssetHeader_Write(const AssetCatalogue& catalogue, std::string& header, std::vector<std::string>& problems);

} // namespace assettools
