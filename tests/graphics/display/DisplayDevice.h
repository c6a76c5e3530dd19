// One offscreen window and device for the whole test program, closed at its exit.
#pragma once
#include "runner/graphics/GraphicsDevice.h"
#include "tests/graphics/DeviceAtExit.h"

inline bool EnsureDisplayDevice()
{
    static bool ok = InitDeviceClosedAtExit(64, 48);
    return ok;
}
