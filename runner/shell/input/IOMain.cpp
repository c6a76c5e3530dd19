// Start and end of input, the per-step update (the snapshot with the cursor's screen position, the game
// pads, the virtual buttons, recording and playback) and the pointer records of the main loop.
#include "runner/shell/input/Input.h"

#include "platform/window/PadDevices.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/OptionsIni.h"
#include "runner/shell/input/Gamepad.h"
#include "runner/instance/input/IOState.h"
#include "runner/shell/input/InputGraphics.h"
#include "runner/shell/input/InputRecord.h"
#include "runner/shell/input/VirtualButtons.h"

#include <SDL.h>

#include <algorithm>

void IO_ClearLivePointers()
{
    for (PointerRecord& pointer : g_IO.livePointers) pointer = PointerRecord{};
    g_IO.pointerDownUnseen = g_IO.pointerUpLater = false;
}

void IO_CopyPointerRecords()
{
    std::copy(std::begin(g_IO.livePointers), std::end(g_IO.livePointers), g_IO.framePointers);
    g_IO.pointerDownUnseen = false;
    if (g_IO.pointerUpLater) g_IO.livePointers[0] = g_IO.pointerUp; // a tap's release, for the next copy
    g_IO.pointerUpLater = false;
}

// The input state was put back by the start-up column of the library table, before the start-up's first step.
void IO_Init()
{
    g_IO.noDirectInput = g_Process.options.noDirectInput;
    IO_OpenRecording();
    VirtualButtons_Create();
    // "options.ini" was opened before input started: its buttons are read into the new table here.
    if (IniFile* ini = Runner_OptionsIni()) VirtualButtons_LoadOptions(*ini);
    Gamepad_Init();
}

void IO_End()
{
    Gamepad_Shutdown();
    PadDevices_Shutdown();
    g_Gamepads.controllersSupported = false;
    IO_CloseRecording();
    VirtualButtons_Free();
}

void IO_Update()
{
    IO_ClearFrameOneStepFlags();
    if (IO_PlayingBack()) {
        IO_PlaybackFrame();
    } else {
        int screenX = 0, screenY = 0;
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&screenX, &screenY);
        IO_Snapshot(screenX, screenY);
        Gamepad_PollAll();
        VirtualButtons_Update();
    }
    IO_RecordFrame();
}
