// A test program's one device, closed again before the process ends: the GL driver's threads then end with
// its context instead of winding down while the leak checker's exit tracer stops and reads every thread
// (a program that left its device open saw that tracer crash now and then).
#pragma once
#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"

#include <cstdlib>

inline void CloseDeviceAtExit()
{
    GR_D3D_Shutdown();
    Window_Destroy();
}

// Graphics_Init, with the device and the window closed at the process's exit.
inline bool InitDeviceClosedAtExit(int width, int height)
{
    bool made = Graphics_Init(width, height, 0);
    std::atexit(CloseDeviceAtExit);
    return made;
}
