// The shape table: the sprites' and backgrounds' shapes by index, as the instances read them (their boxes,
// masks and skeletons, background sizes). The asset tables put each sprite and background in as they fill a
// slot; a shape leaves as it is destroyed.
#pragma once
#include <cstdint>

class BackgroundShape;
class SpriteShape;

// Puts the shape at the index (null: none there); a shape already elsewhere in the table moves.
void Shapes_SetSprite(int32_t index, SpriteShape* shape);
// The shape of a sprite index, or null.
SpriteShape* Shapes_Sprite(int32_t index);
void Shapes_SetBackground(int32_t index, BackgroundShape* shape);
BackgroundShape* Shapes_Background(int32_t index);
// A background's size; false when the index names none.
bool Shapes_BackgroundSize(int32_t index, int32_t* width, int32_t* height);
