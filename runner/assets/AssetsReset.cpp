// The asset library's state and its per-pass reset.
#include "runner/assets/AssetsReset.h"

#include "runner/assets/AssetsState.h"
#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"

#include <utility>

// Never destroyed: fonts hold textures of the texture table, which may go first at process exit.
AssetsState& g_Assets = *new AssetsState; // state: Assets_Reset; the fonts the load column and their shut-down step

void Assets_Reset()
{
    // The sprites and backgrounds go with the assignment, and the text settings a game left; the default
    // font, made on first need, stays until the shut-down.
    AssetsState fresh;
    fresh.fonts = std::move(g_Assets.fonts);
    fresh.text.defaultFont = std::move(g_Assets.text.defaultFont);
    fresh.text.debugImage = g_Assets.text.debugImage;
    g_Assets = std::move(fresh);
}

void Assets_ResetLoad()
{
    Sprite_FreeAll();
    Background_DeleteAll();
    Font_Init();
}
