// The shape table: the sprites' and backgrounds' shapes by index, as the instances read them (their boxes,
// masks and skeletons, background sizes). The table owns them: the asset tables make a shape at an index as
// they fill its slot (a CSprite or CBackground reaches its shape by its index) and remove it as they empty it.
#pragma once
#include <cstdint>

struct BackgroundShape;
class SpriteShape;

// A fresh shape at the index (>= 0), in place of any there before.
SpriteShape& Shapes_MakeSprite(int32_t index);
// Removes the shape at the index (nothing when there is none); every one.
void Shapes_RemoveSprite(int32_t index);
void Shapes_RemoveSprites();
// The shape of a sprite index, or null.
SpriteShape* Shapes_Sprite(int32_t index);
BackgroundShape& Shapes_MakeBackground(int32_t index);
void Shapes_RemoveBackground(int32_t index);
void Shapes_RemoveBackgrounds();
BackgroundShape* Shapes_Background(int32_t index);
// A background's size; false when the index names none.
bool Shapes_BackgroundSize(int32_t index, int32_t* width, int32_t* height);
// The pass reset: every shape goes, as the asset tables' sprites and backgrounds do.
void Shapes_Reset();
