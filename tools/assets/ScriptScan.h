// Finding the global scripts that documents define.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace assettools {

// Scripts the text defines, mapped to the 1-based line of the first definition: every `rux_Script_<name>`
// (the compiled form of a script), and, inside a section whose "Subsystem:" line names a subsystem of
// scripts ("Subsystem: Level and mission scripts."), the backticked name that opens a line ("`name`:",
// "`name` (value):") or a list item with arguments ("- `name` (value):", not "(instance variable)") or
// none ("- `name`: no arguments"), and the names in the first cell of a table whose first column is "script".
// A section starts at a line beginning with "# ".
std::map<std::string, int> ScriptScan_Defined(std::string_view text);

} // namespace assettools
