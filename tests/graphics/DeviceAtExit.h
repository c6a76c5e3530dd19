// A test program's one device, closed again before the process ends, as the runner's shut-down closes its
// own: the device and the window go with the exit handlers. (The driver keeps one thread of its own, its
// shader cache's, until its own exit handler; the leak checker runs after that and finds only the main one.)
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
