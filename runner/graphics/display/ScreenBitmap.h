// A screen rectangle as a bitmap: the back-end of sprite_create_from_screen, sprite_add_from_screen and
// background_create_from_screen.
#pragma once

class TBitmap;

// A new 32-bit bitmap of the rectangle of the current target (the back buffer, or the surface set as target):
// negative x and y become 0, the size is cut to fit the view rectangle and the target; null when less than a
// pixel is left either way or the pixels cannot be read.
TBitmap* GR_ScreenToBitmap(int x, int y, int width, int height);
