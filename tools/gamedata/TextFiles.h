// The text files the game reads from its program folder, their authored content in their layouts:
// the mission files at the top and the English texts under "Localisation/EN/".
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/gamedata/CatalogueRows.h"

namespace gamedata {

// {relative path with "/" separators, content}, in a fixed order.
using TextFile = std::pair<std::string, std::string>;
// A file of the program folder: the same pair, its content any bytes.
using ProgramFile = TextFile;

// The mission keys: the names of the briefing timelines ("tl_Brief_<key>") in index order.
std::vector<std::string> TextFiles_MissionKeys(const Catalogue& catalogue);

std::vector<TextFile> TextFiles_Of(const Catalogue& catalogue);

} // namespace gamedata
