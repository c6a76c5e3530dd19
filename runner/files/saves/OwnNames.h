// The names the file layer gives its own files in the save area: ".~" first.
#pragma once

// True for the names the file layer gives its own temporaries, old copies, journals and lock (".~" first).
bool SaveGroup_IsOwnName(const char* leaf);
