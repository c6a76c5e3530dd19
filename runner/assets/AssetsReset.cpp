// The asset library's per-pass reset.
#include "runner/assets/AssetsReset.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteTable.h"

void Assets_Reset()
{
    Sprite_FreeAll();
    Background_DeleteAll();
}
