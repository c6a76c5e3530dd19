// Index-based drawing of sprites and backgrounds for the room draw pass.
#include "runner/assets/AssetDraw.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"

// The lookup's result is passed on without a test here, so SpriteDraw has to cope with whatever
// Sprite_Get gives for a bad index.
void Sprite_DrawIndexed(int32_t sprite, int32_t image, float x, float y, float xscale, float yscale, float angle,
                        uint32_t colour, float alpha)
{
    SpriteDraw(Sprite_Get(sprite), image, x, y, xscale, yscale, angle, colour, alpha);
}

// Leaves a bad index to SpriteDrawSimple in the same way.
void Sprite_DrawSimpleIndexed(int32_t sprite, int32_t image, float x, float y)
{
    SpriteDrawSimple(Sprite_Get(sprite), image, x, y);
}

// DrawTiled is a member call, so the lookup must be tested first; an index without a background
// ends here.
void Background_DrawTiledIndexed(int32_t background, float x, float y, float xscale, float yscale, bool tileX, bool tileY,
                                 float left, float top, float width, float height, uint32_t colour, float alpha)
{
    if (const CBackground* b = Background_Get(background))
        b->DrawTiled(x, y, xscale, yscale, tileX, tileY, left, top, width, height, colour, alpha);
}

// The part is given before the position, in the order DrawPart takes them; swapping the pairs
// would still compile.
void Background_DrawPartIndexed(int32_t background, float left, float top, float width, float height, float x, float y,
                                float xscale, float yscale, uint32_t colour, float alpha)
{
    if (const CBackground* b = Background_Get(background)) b->DrawPart(left, top, width, height, x, y, xscale, yscale, colour, alpha);
}
