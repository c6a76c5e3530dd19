// Where the older layer may read files from: the game folder and the save area.
#pragma once
#include <string>

// The name as the game gives it: kept when it starts with a separator, else inside the game folder.
std::string Audio_GamePath(const std::string& file);
// The path lies inside the game folder or the save area once "." and ".." are resolved.
bool Audio_PathAllowed(const std::string& path);
