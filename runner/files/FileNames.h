// File names as text, without touching the disk: in a game's names '\' and '/' both separate, "." and ".."
// fold away; the folders the system gives are its own paths, separated by '/' alone.
#pragma once
#include <string>
#include <vector>

// The parts of a relative name with "." and empty parts dropped and ".." folded; false when a ".." would
// climb above the name's own start.
bool FileName_FoldRelative(const std::string& name, std::vector<std::string>* parts);
// The folded absolute form of a game's name: relative names are taken from the process's current working
// folder (itself split at '/' alone).
// A drive-letter name ("C:\x") stays as given with '/' separators and lies in no folder. Otherwise the
// result starts with '/', uses '/' only, has no trailing separator (the root is "/"); a ".." at the root
// stays at the root.
std::string FileName_FullPath(const std::string& name);
// The same for a name below a folder given in folded form (a path of the system: '/' alone separates its
// parts, a '\' in it is a letter of a name); the name's own parts split at both separators.
std::string FileName_FullPathFrom(const std::string& folder, const std::string& name);
// The folded absolute form of a path of the system (the save area's root from XDG_DATA_HOME or HOME, the
// program folder, the working folder): only '/' separates, a '\' is a letter of a name. Relative paths are
// taken from the current working folder.
std::string FileName_SystemPath(const std::string& path);
// True when `path` is `folder` or lies inside it (the prefix ends at a separator); both in folded form.
bool FileName_InFolder(const std::string& path, const std::string& folder);
// The rest of `path` after `folder` and its separator (empty when they are equal); `path` lies in `folder`.
std::string FileName_After(const std::string& path, const std::string& folder);
// `folder` + '/' + `rest` (no separator added to an empty rest).
std::string FileName_Join(const std::string& folder, const std::string& rest);
// False when a part of the name (between separators) is longer than the system allows in a folder entry.
bool FileName_PartsFit(const std::string& name);
