// The game-file chooser: the open-file dialog the start-up shows when no data file was named or found.
#pragma once
#include <optional>
#include <string>

// The full path of the file the player chose (any file that exists), or none: cancelled, or head-less.
std::optional<std::string> Runner_ChooseGameFile();
