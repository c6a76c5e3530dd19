// The game's INI files read with their values checked: a value outside what the game knows (a switch that is
// neither 0 nor 1, a text that is not a number) is said once, the game keeps its own value for it, and the
// file as it was is kept aside (SlotFiles.h's KeepDamaged) just before the game next writes it.
#pragma once
#include <string>
#include <vector>

#include "game/kit/Kit.h"

namespace damaged_ini {

// The values of one read that the game could not use, as "key \"text\"".
using Found = std::vector<std::string>;

// The number under the key of the open INI file when it is one of `known` (any number when `known` is
// empty); `keep` when the key is missing or empty, and when it holds another text, which is added to `found`.
kit::Value Checked(const char* section, const char* key, const kit::Value& keep, const std::vector<double>& known,
                   Found* found);
// A read that found values the game could not use: the file is noted for keeping aside at its next write,
// and the player is told once (a file already noted is not said again). `what` names the file ("The settings
// file"), `instead` what the game does in their place.
void Say(const kit::Value& path, const char* what, const Found& found, const char* instead);
// Before a write of the file: a file noted damaged is kept aside under its backup name first.
void KeepBeforeWrite(const kit::Value& path);

} // namespace damaged_ini
