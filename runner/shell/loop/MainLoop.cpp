// The main loop: Run_Start, the frame pacing and the per-frame handling of the pending room code.
#include "runner/shell/loop/MainLoop.h"

#include "runner/files/SaveGroup.h"

#include "platform/crand/CRand.h"
#include "runner/audio/SoundHardware.h"

#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/Timing.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/instance/InstanceState.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/GeneralInfo.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/Options.h"
#include "runner/shell/OptionsIni.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/TestTriggers.h"
#include "runner/shell/input/Input.h"
#include "runner/shell/loop/FrameClock.h"
#include "runner/shell/loop/GameStep.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <cstdlib>

MainLoopTestSeam g_MainLoopTestSeam; // kept: test seam

namespace {
constexpr int64_t kSecond = 1000000;
constexpr int32_t kRateWithoutRoom = 60;
MainLoopIterationFunction g_iteration = nullptr; // kept: test seam

// A report name without a folder part goes to the save area; one with a folder is used as given.
std::string ProfilerReportPath(const std::string& name)
{
    if (name.find_first_of("/\\") != std::string::npos) return name;
    std::string resolved = LoadSave_SavePath(name.c_str());
    return resolved.empty() ? name : resolved;
}
}

int32_t MainLoop_TargetRate()
{
    if (g_General.frameClockOn())
        return g_GameClock.rate > 0 ? static_cast<int32_t>(g_GameClock.GetFPS()) : kRateWithoutRoom;
    CRoom* room = Room_Current();
    if (!room) return kRateWithoutRoom;
    if (room->speed <= 0) room->speed = 1;
    return room->speed;
}

int64_t MainLoop_FrameWait(int32_t rate, int64_t elapsed)
{
    if (rate <= 0) return 0;
    int64_t wait = kSecond / rate - elapsed;
    if (wait < 0) return 0;
    return wait > kSecond ? kSecond : wait;
}

void MainLoop_Begin()
{
    g_Shell.mainLoop.frameStart = g_Shell.mainLoop.secondStart = Timing_Now();
    g_Shell.mainLoop.frameCounter = 0;
    g_Shell.mainLoop.framesPerSecond = 0;
    g_Instance.builtins.fps = 0;
    g_Instance.builtins.fpsReal = 0;
    MemoryManager_OnMainLoop();
    Runner_PumpMessages();
    Console_Output("**********************************.\n");
    Console_Output("Entering main loop.\n");
    Console_Output("**********************************.\n");
    g_Shell.stepClock.start = Timing_Now();
}

void Run_Start()
{
    // The game clock of the newer data format runs at the general information's game speed; the room
    // speed variable reads and sets it then.
    g_GameClock = FrameClock{};
    if (g_General.frameClockOn() && g_General.info.gameSpeedRead) g_GameClock.SetFPS(g_General.info.gameSpeed);
    TestTrigger_GameStart();
    // "-debugger <port>": the game waits, paused, for a debugger on the loopback link.
    if (g_Options.debuggerPort >= 0 && !Debug_Server()) {
        if (Debug_InitLink(g_Options.debuggerPort))
            Console_Output("Debugger link on 127.0.0.1:%d\n", Debug_ServerPort());
        else
            Console_Output("Debugger link could not open port %d\n", g_Options.debuggerPort);
        g_Shell.mainLoop.waitForDebugger = Debug_Server() != nullptr;
    }
    if (!g_Runner.run) {
        g_Runner.run = true;
        Game_Start();
    }
    g_Runner.run = true;
    g_RunnerGlobals.debuggerPaused = false;
    if (g_Shell.mainLoop.waitForDebugger) Debug_SetPaused(true);
    Timing_SetSleepMargin(Runner_SleepMargin());
    MainLoop_Begin();
    if (!g_Options.profileDumpFile.empty()) {
        g_Profiler.Start(ProfilerReportPath(g_Options.profileDumpFile).c_str(), g_Options.profileDumpSeconds);
        g_Profiler.dataFileName = g_Runner.dataFilePath;
    } else if (g_Shell.mainLoop.waitForDebugger) {
        g_Profiler.Start(nullptr, 0);
    }
    if (g_Shell.mainLoop.waitForDebugger) {
        g_RunnerGlobals.debuggerPaused = true;
        Console_GameOutput("...Waiting for debugger to connect...\n");
    }
}

int64_t MainLoop_Iteration()
{
    if (g_iteration) {
        g_iteration();
        return kRateWithoutRoom;
    }
    MemoryManager_NextFrame();
    g_Profiler.BeginFrame();

    // A clock that went back moves the frame start with it rather than giving a negative wait.
    int64_t now = Timing_Now();
    if (now < g_Shell.mainLoop.frameStart) g_Shell.mainLoop.frameStart = now;
    if (g_General.frameClockOn()) g_GameClock.Tick();
    int32_t rate = MainLoop_TargetRate();
    g_Shell.mainLoop.targetFramesPerSecond = rate;

    int64_t elapsed = now - g_Shell.mainLoop.frameStart;
    int64_t wait = g_General.frameClockOn() && g_GameClock.rate <= 0 ? 0 : MainLoop_FrameWait(rate, elapsed);
    if (Debug_FramePacing()) {
        if (g_Options.manualVSync || g_IniSettings.alternateSyncMethod) wait = 0;
        DebugOverlayScope section(0xFF804040u, "TimingWait");
        Timing_Wait(wait);
    }
    // A quit request pumped during the wait ends the frame before its step.
    if (!g_Runner.run) return kRateWithoutRoom;

    g_Shell.mainLoop.frameStart = Timing_Now();
    if (g_Shell.mainLoop.frameStart < g_Shell.mainLoop.secondStart) g_Shell.mainLoop.secondStart = g_Shell.mainLoop.frameStart;
    if (g_Shell.mainLoop.frameStart / kSecond > g_Shell.mainLoop.secondStart / kSecond) {
        g_Shell.mainLoop.framesPerSecond = g_Shell.mainLoop.frameCounter;
        g_Instance.builtins.fps = g_Shell.mainLoop.framesPerSecond;
        g_Shell.mainLoop.frameCounter = 0;
        g_Shell.mainLoop.secondStart = g_Shell.mainLoop.frameStart;
    }
    ++g_Shell.mainLoop.frameCounter;

    SoundTick();

    if (!g_RunnerGlobals.debuggerPaused && !Debug_IsPaused()) {
        // Display and window changes count down to a device reset (the graphics device keeps the count).
        int& countdown = g_GraphicsDevice.resetCountdown;
        if (countdown > 1) {
            GR_ApplyRequestedSize();
            --countdown;
        } else if (countdown == 1) {
            GR_ResetDevice();
            countdown = 0;
        }
        Start_Frame();
        g_Profiler.BeginStep();
        {
            ProfileScope sample(PROFILE_SECTION, SECTION_DO_A_STEP);
            DoAStep();
        }
        SaveGroup_EndStep(); // what the step wrote into each save folder is now written whole
        g_Profiler.EndStep();
        VirtualButtons_Draw();
        // A frame that ends with a switch to another room is not shown.
        End_Frame(g_Core.pendingRoom < 0 && g_RunnerGlobals.drawEventEnabled);

        if (!g_Runner.gameToRun.empty()) g_Core.pendingRoom = ROOM_ABORT_GAME;
        switch (g_Core.pendingRoom) {
        case ROOM_END_GAME:
        case ROOM_ABORT_GAME:
            g_Runner.run = false;
            return kRateWithoutRoom;
        case ROOM_RESTART_GAME:
            Game_End();
            Gamepad_AnnounceAll();
            Game_Start();
            CRand_Seed(2101988);
            break;
        case ROOM_NONE:
            break;
        default:
            // A code that names no room and no action is dropped, so that the events run again.
            if (g_Core.pendingRoom >= 0) SwitchRoom(g_Core.pendingRoom);
            else g_Core.pendingRoom = ROOM_NONE;
            break;
        }
    }
    g_Profiler.EndFrame();
    {
        ProfileScope sample(PROFILE_SECTION, SECTION_TICK_DEBUGGER);
        Debug_Tick();
    }
    // The debugger resumed a run that waited for it: the first room starts.
    if (g_RunnerGlobals.debuggerPaused && Debug_IsConnected() && !Debug_IsPaused()) {
        g_RunnerGlobals.debuggerPaused = false;
        g_Shell.mainLoop.waitForDebugger = false;
        int32_t first = Room_First();
        if (Room_Exists(first)) Room_Start(first, true);
        else g_Core.pendingRoom = ROOM_END_GAME;
    }
    if (g_MainLoopTestSeam.frameEnd) g_MainLoopTestSeam.frameEnd();
    if (g_General.frameClockOn()) return static_cast<int64_t>(g_GameClock.GetFPS());
    return MainLoop_TargetRate();
}

void Runner_SetMainLoopIteration(MainLoopIterationFunction iteration) { g_iteration = iteration; }
