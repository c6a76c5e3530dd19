// The asset library's per-pass reset: the sprite and background tables of the last file.
#pragma once

void Assets_Reset();
