// mp_grid_draw: a motion grid drawn as filled cells, red where blocked and green where free.
#pragma once
#include <cstdint>

void MotionGrid_Draw(int32_t grid); // nothing for a bad grid index
void InitMotionGridDrawFunctions();
