// Consistency checks over the asset catalogue: each problem comes back as one line of text.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {

// Checks every loaded table: headers, cell counts, empty cells, sources, indices, duplicate indices and
// names within a kind, and references (parent, sprite, mask; a placed instance's room and object).
// With require_all, a table not yet written is a problem too.
std::vector<std::string> AssetCheck_Catalogue(const AssetCatalogue& catalogue, bool require_all);

}  // namespace assettools
