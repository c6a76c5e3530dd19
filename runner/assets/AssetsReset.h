// The asset library's per-pass reset.
//
// Assets_Reset (the library table's "assets" row) assigns fresh the sprite table with its name index
// (`g_Sprites`, SpriteTable.cpp) and the background table (`g_Backgrounds`, BackgroundTable.cpp), and the
// text settings (`g_TextState`, Text.h: font, alignment) but the default font and the debug image, which stay
// until the shut-down. The library's other state, and what puts it back:
// - The font table (`g_Fonts`, FontTable.cpp): the load column empties it before every walk and the shut-down
//   frees it; it is never destroyed, since its fonts hold textures that may go first at the process's end.
// - The up-call (`g_AssetUrlGet`, SpriteTable.h): the wiring step sets it after the reset.
// - Kept by the process: FreeType (`g_FreeType`, FontFreeType.cpp) and the default font.
// - Held only while a call runs, so never left to a next pass: the instance whose skeleton is drawn
//   (`g_DrawingInstance`, SkeletonForInstance.cpp), the page image of a skeleton read from the data file
//   (`g_EmbeddedPage`, SkeletonSprite.cpp) and the lines of a text being laid out (`g_Lines`, Text.cpp,
//   whose buffers are kept for the next layout).
#pragma once

void Assets_Reset();
