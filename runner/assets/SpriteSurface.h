// Frames taken from a surface: the 32-bit bitmap of a surface rectangle that sprite_create_from_surface and
// sprite_add_from_surface hand to CSprite::SetFromBitmap and CSprite::AddFrameFromBitmap.
#pragma once
#include <cstdint>

class TBitmap;

// A new 32-bit bitmap of the rectangle (clipped to the surface); null for a missing surface or empty rectangle.
TBitmap* Sprite_BitmapFromSurface(int32_t surface, int32_t x, int32_t y, int32_t width, int32_t height);
