// The asset library's per-pass reset.
#include "runner/assets/AssetsReset.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/Text.h"

void Assets_Reset()
{
    Sprite_FreeAll();
    Background_DeleteAll();
    // The text settings a game left go; the default font, made on first need, stays until the shut-down.
    TextState fresh;
    fresh.defaultFont = g_TextState.defaultFont;
    fresh.debugImage = g_TextState.debugImage;
    g_TextState = fresh;
}
