// The file layer's own names in the save area.
#include "runner/files/saves/OwnNames.h"

bool SaveGroup_IsOwnName(const char* leaf) { return leaf && leaf[0] == '.' && leaf[1] == '~'; }
