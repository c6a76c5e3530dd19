// The platform-service built-ins that work on the shell's own state: opening URLs, the configuration name,
// running another game file.
#pragma once
#include <string>

#include "runner/core/BuiltinRegistry.h"

// url_open and its forms, os_get_config and the qzl_player_* built-ins.
void InitPlatformShellFunctions();

// Hands a URL to the desktop's opener ("xdg-open", started without a shell) after folding its slashes.
// Only the schemes http, https and mailto, and file URLs the runner built itself, are handed on.
// 0 when the opener was started; 1 after "Could not launch openUrl".
int OpenURL(const char* url, bool ownFileUrl);
// Backslashes become slashes, and doubled slashes fold to one except the pair after a scheme's colon.
std::string OpenURL_FoldSlashes(const char* url);
