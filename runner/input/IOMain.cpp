// Start and end of input, the per-step update (the snapshot with the cursor's screen position, the game
// pads, the virtual buttons, recording and playback) and the pointer records of the main loop.
#include "runner/input/Input.h"

#include "platform/window/PadDevices.h"
#include "runner/core/ErrorReport.h"
#include "runner/input/InputState.h"
#include "runner/input/InputVariables.h"
#include "runner/instance/InstanceState.h"
#include "runner/core/ProcessState.h"

#include <SDL.h>

#include <algorithm>

void IO_ClearLivePointers()
{
    for (PointerRecord& pointer : g_Input.io.livePointers) pointer = PointerRecord{};
    g_Input.io.pointerDownUnseen = g_Input.io.pointerUpLater = false;
}

void IO_CopyPointerRecords()
{
    std::copy(std::begin(g_Input.io.livePointers), std::end(g_Input.io.livePointers), g_Input.io.framePointers);
    g_Input.io.pointerDownUnseen = false;
    if (g_Input.io.pointerUpLater) g_Input.io.livePointers[0] = g_Input.io.pointerUp; // a tap's release, for the next copy
    g_Input.io.pointerUpLater = false;
}

// The input state was put back by the start-up column of the library table, before the start-up's first step.
void IO_Init(IniFile* optionsIni)
{
    g_Input.io.noDirectInput = g_Process.options.noDirectInput;
    g_Instance.builtins.inputRows = Input_VariableRows(); // mouse_x .. keyboard_string
    IO_OpenRecording();
    VirtualButtons_Create();
    // "options.ini" was opened before input started: its buttons are read into the new table here.
    if (optionsIni) VirtualButtons_LoadOptions(*optionsIni);
    Gamepad_Init();
}

void IO_End()
{
    g_Input.devices = InputDevices{}; // the pads, then the file closed, then the buttons
    PadDevices_Shutdown();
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
