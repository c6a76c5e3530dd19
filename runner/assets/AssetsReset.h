// The asset library's per-pass reset: the sprite and background tables of the last file (assigned fresh)
// and the text settings (`g_TextState`: font, alignment). The process keeps FreeType and the default font.
#pragma once

void Assets_Reset();
