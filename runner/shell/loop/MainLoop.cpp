// The main loop: Run_Start, the frame pacing and the per-frame handling of the pending room code.
#include "runner/shell/loop/MainLoop.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/core/CoreState.h"

#include "runner/files/saves/SaveArea.h"
#include "runner/files/saves/SaveGroup.h"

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
#include "runner/gamefile/GeneralInfo.h"
#include "runner/shell/MessagePump.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/TestTriggers.h"
#include "runner/input/Input.h"
#include "runner/core/FrameClock.h"
#include "runner/shell/loop/GameStep.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/GameFileState.h"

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
    if (g_Core.game.frameClockOn)
        return g_Core.game.clock.rate > 0 ? static_cast<int32_t>(g_Core.game.clock.GetFPS()) : kRateWithoutRoom;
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
    g_Shell.pass.mainLoop.frameStart = g_Shell.pass.mainLoop.secondStart = Timing_Now();
    g_Shell.pass.mainLoop.frameCounter = 0;
    g_Shell.pass.mainLoop.framesPerSecond = 0;
    g_Instance.builtins.fps = 0;
    g_Instance.builtins.fpsReal = 0;
    MemoryManager_OnMainLoop();
    Runner_PumpMessages();
    Console_Output("**********************************.\n");
    Console_Output("Entering main loop.\n");
    Console_Output("**********************************.\n");
    g_Shell.pass.stepClock.start = Timing_Now();
}

void Run_Start()
{
    // The game clock of the newer data format runs at the general information's game speed; the room
    // speed variable reads and sets it then.
    g_Core.game.clock = FrameClock{};
    const GeneralState& general = g_GameFile.pass.general;
    if (g_Core.game.frameClockOn && general.info.gameSpeedRead) g_Core.game.clock.SetFPS(general.info.gameSpeed);
    TestTrigger_GameStart();
    // "-debugger <port>": the game waits, paused, for a debugger on the loopback link.
    if (g_Process.options.debuggerPort >= 0 && !Debug_Server()) {
        if (Debug_InitLink(g_Process.options.debuggerPort))
            Console_Output("Debugger link on 127.0.0.1:%d\n", Debug_ServerPort());
        else
            Console_Output("Debugger link could not open port %d\n", g_Process.options.debuggerPort);
        g_Shell.pass.mainLoop.waitForDebugger = Debug_Server() != nullptr;
    }
    if (!g_Process.run.run) {
        g_Process.run.run = true;
        Game_Start();
    }
    g_Process.run.run = true;
    g_Shell.globals.debuggerPaused = false;
    if (g_Shell.pass.mainLoop.waitForDebugger) Debug_SetPaused(true);
    Timing_SetSleepMargin(Runner_SleepMargin());
    MainLoop_Begin();
    if (!g_Process.options.profileDumpFile.empty()) {
        const RunnerOptions& options = g_Process.options;
        g_Process.profiler.Start(ProfilerReportPath(options.profileDumpFile).c_str(), options.profileDumpSeconds);
        g_Process.profiler.dataFileName = g_GameFile.paths.dataFilePath;
    } else if (g_Shell.pass.mainLoop.waitForDebugger) {
        g_Process.profiler.Start(nullptr, 0);
    }
    if (g_Shell.pass.mainLoop.waitForDebugger) {
        g_Shell.globals.debuggerPaused = true;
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
    g_Process.profiler.BeginFrame();

    // A clock that went back moves the frame start with it rather than giving a negative wait.
    int64_t now = Timing_Now();
    if (now < g_Shell.pass.mainLoop.frameStart) g_Shell.pass.mainLoop.frameStart = now;
    if (g_Core.game.frameClockOn) g_Core.game.clock.Tick();
    int32_t rate = MainLoop_TargetRate();
    g_Core.game.frameRate = rate;

    int64_t elapsed = now - g_Shell.pass.mainLoop.frameStart;
    const bool realTimeClock = g_Core.game.frameClockOn && g_Core.game.clock.rate <= 0;
    int64_t wait = realTimeClock ? 0 : MainLoop_FrameWait(rate, elapsed);
    if (Debug_FramePacing()) {
        if (g_Process.options.manualVSync || g_GameFile.pass.iniSettings.alternateSyncMethod) wait = 0;
        DebugOverlayScope section(0xFF804040u, "TimingWait");
        Timing_Wait(wait);
    }
    // A quit request pumped during the wait ends the frame before its step.
    if (!g_Process.run.run) return kRateWithoutRoom;

    g_Shell.pass.mainLoop.frameStart = Timing_Now();
    MainLoopState& loop = g_Shell.pass.mainLoop;
    if (loop.frameStart < loop.secondStart) loop.secondStart = loop.frameStart;
    if (g_Shell.pass.mainLoop.frameStart / kSecond > g_Shell.pass.mainLoop.secondStart / kSecond) {
        g_Shell.pass.mainLoop.framesPerSecond = g_Shell.pass.mainLoop.frameCounter;
        g_Instance.builtins.fps = g_Shell.pass.mainLoop.framesPerSecond;
        g_Shell.pass.mainLoop.frameCounter = 0;
        g_Shell.pass.mainLoop.secondStart = g_Shell.pass.mainLoop.frameStart;
        SaveArea_Watch(); // the save area's lock still has its name (two status calls a second)
    }
    ++g_Shell.pass.mainLoop.frameCounter;

    SoundTick();

    if (!g_Shell.globals.debuggerPaused && !Debug_IsPaused()) {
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
        g_Process.profiler.BeginStep();
        {
            ProfileScope sample(PROFILE_SECTION, SECTION_DO_A_STEP);
            DoAStep();
        }
        SaveGroup_EndStep(); // what the step wrote into each save folder is now written whole
        g_Process.profiler.EndStep();
        VirtualButtons_Draw();
        // A frame that ends with a switch to another room is not shown.
        End_Frame(g_Core.pendingRoom < 0 && g_Graphics.drawEventsEnabled);

        if (!g_Process.run.gameToRun.empty()) g_Core.pendingRoom = ROOM_ABORT_GAME;
        switch (g_Core.pendingRoom) {
        case ROOM_END_GAME:
        case ROOM_ABORT_GAME:
            g_Process.run.run = false;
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
    g_Process.profiler.EndFrame();
    {
        ProfileScope sample(PROFILE_SECTION, SECTION_TICK_DEBUGGER);
        Debug_Tick();
    }
    // The debugger resumed a run that waited for it: the first room starts.
    if (g_Shell.globals.debuggerPaused && Debug_IsConnected() && !Debug_IsPaused()) {
        g_Shell.globals.debuggerPaused = false;
        g_Shell.pass.mainLoop.waitForDebugger = false;
        int32_t first = Room_First();
        if (Room_Exists(first)) Room_Start(first, true);
        else g_Core.pendingRoom = ROOM_END_GAME;
    }
    if (g_MainLoopTestSeam.frameEnd) g_MainLoopTestSeam.frameEnd();
    if (g_Core.game.frameClockOn) return static_cast<int64_t>(g_Core.game.clock.GetFPS());
    return MainLoop_TargetRate();
}

void Runner_SetMainLoopIterationTestSeam(MainLoopIterationFunction iteration) { g_iteration = iteration; }
