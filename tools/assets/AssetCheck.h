// Consistency checks over the asset catalogue: each problem comes back as one line of text.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {

// Checks every loaded table: headers, cell counts, empty cells, sources, indices, duplicate indices and
// names within a kind, and references (parent, sprite, mask; a placed instance's room and object).
// With require_all, a table not yet written is a problem too.
// Also runs AssetCheck_Fields.
std::vector<std::string> AssetCheck_Catalogue(const AssetCatalogue& catalogue, bool require_all);

// Checks what single cells say: a placed instance that runs creation code names its object, its position and
// scale are whole pairs of numbers and its rotation a number; an object noted "mentioned only" holds no record
// (sprite, depth, visibility...) and is not its own ancestor; a bitmap sprite has no bones, slots, skins or
// animations. Rows of the wrong width are left to the table checks.
void AssetCheck_Fields(const AssetCatalogue& catalogue, std::vector<std::string>& problems);

} // namespace assettools
