// One offscreen window and device for the whole test program.
#pragma once
#include "runner/graphics/GraphicsDevice.h"

inline bool EnsureDisplayDevice()
{
    static bool ok = Graphics_Init(64, 48, 0);
    return ok;
}
