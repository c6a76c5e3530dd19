// The rooms' section of the catalogue's README, made from the tables so that its lists and counts follow them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {

// The lines that open and close the made section.
extern const char kReadmeSectionStart[];
extern const char kReadmeSectionEnd[];

// The section's text (its marker lines included) from the rooms, their placed instances and the placed
// counts the design states (room_counts.tsv: room, placed, source). Problems with the counts table (a room
// that is no room, a count that is no number) are added to problems.
std::string AssetReadme_Section(const AssetCatalogue& catalogue, const AssetTable* counts,
                                std::vector<std::string>& problems);

// The README text with its section replaced; empty when the text has no section markers.
std::string AssetReadme_Replace(std::string_view readme, std::string_view section);

} // namespace assettools
