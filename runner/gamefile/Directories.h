// Folders the runner hands out: the game folder, the save folder, the executable's path.
#pragma once
#include <string>

// Bit of the general information's flags that puts the save folder under the roaming folder.
constexpr unsigned kGeneralFlagRoamingSave = 0x2000;

// The data file's folder with a trailing separator; cached until the end of the pass.
const std::string& Runner_GetGameDirectory();
// "<base>/<project>/", where the base is $XDG_DATA_HOME (default ~/.local/share), or $XDG_CONFIG_HOME
// (default ~/.config) for roaming saves; empty while the project name is unknown or no base is found.
// <project> is the project name as one folder name (Runner_SaveFolderName). A variable that is not a full
// path, or names something that is not a folder, is passed over (HOME's default is taken instead).
const std::string& Runner_GetSaveDirectory();
// What the player is told about the save folder once it is computed: a variable passed over, or why there
// is none at all and where the game would save; empty when there is nothing to tell.
const std::string& Runner_SaveDirectoryNote();
// The project name as a single folder name: separators, a drive colon and control bytes become '_', and
// so does a name of dots alone. Ordinary names stay as they are.
std::string Runner_SaveFolderName(const std::string& projectName);
// The executable's full path, cached for the whole process.
const std::string& Runner_GetExePath();
// A full path for the name (relative names against the working folder); the file need not exist.
std::string Runner_FullPath(const std::string& path);
