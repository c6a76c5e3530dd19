// Shut-down of one pass: every step is one function, in the order the subsystems depend on each other.
#include "runner/shell/builtins/files/FileSlots.h"
#include "runner/shell/Shutdown.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/Text.h"
#include "runner/assets/SpriteTable.h"
#include "runner/audio/SoundHardware.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/Constants.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/Object.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/Path.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/physics/particles/Particles.h"
#include "runner/shell/GameFile.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/HighScore.h"
#include "runner/shell/TempDirectory.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/shell/input/Input.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/steam/SteamState.h"
#include "runner/services/platform/PlatformBuiltins.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/shell/room/RoomTable.h"
#include "runner/services/http/HttpRequests.h"

namespace {
// End of the run. A step with an empty body waits for its subsystem, which fills it.
void Finish_Input() { IO_End(); } // game pads, the recording or playback file, the virtual buttons
void Finish_SoundHardware() { Sound_StopHardware(); } // the audio engine, its threads, the device
void Finish_ProfilerReport() // the "-profiledump" report
{
    if (g_Profiler.started && g_Profiler.reportMode) Profiler_WriteReport();
}

void (*const kFinishSteps[])() = {Finish_Input, Finish_SoundHardware, Finish_ProfilerReport};

void Free_AchievementCache() { PlatformServices_Shutdown(); } // the achievement cache saved once more
void Free_Network()
{
    Http_Reset();        // the HTTP workers end first
    Network_DestroyAll(); // every network socket, then Steam
    Steam_Shutdown();
}
void Free_HighScores() { HighScore_SaveIfChanged(); }
void Free_Builtins()
{
    Code_Constant_Free();
    Code_Function_Free();
}
void Free_MotionGrids()
{
    MotionGrid_FreeAll();
    Path_Free(); // the path table goes with the grids
}
void Free_Rooms() { Room_FreeAll(); }
void Free_Instances() { Instance_FreeAll(); }
void Free_CarriedInstances() { Room_FreeCarried(); } // instances held for the next room
void Free_EventLists() { Event_ResetLists(); } // the per-event object lists and the collision-pair list
void Free_Objects()
{
    Object_Free();
    Object_Shutdown();
    QZObjectBase_FreePool(); // the instances are gone: nothing holds the pooled script objects any more
}
void Free_Particles() { Particle_Shutdown(); } // particle systems, types and shape textures
void Free_Sprites() { Sprite_Shutdown(); } // sprites and their names
void Free_TempDirectory() { TempDirectory_Clean(); }
void Free_VertexFormats() {}
void Free_FrameStats()          // print the frame statistics of a run that had a device
{
    if (g_GraphicsDevice.exists) GR_PrintFrameStats();
}
void Free_Backgrounds() { Background_Shutdown(); }
void Free_Textures() { Surface_FreeAll(); } // surfaces; the device textures go with the device
void Free_Scripts() { Script_Free(); }
void Free_BuiltinVariables() { Variable_FreeBuiltinTable(); }
void Free_Fonts() { Font_Free(); }
void Free_DrawingState() { Text_Shutdown(); } // the default font, the drawing font and colour back to their defaults
void Free_SteamStrings() {}
void Free_TextFiles() { BinaryFiles_CloseAll(); } // the binary files still open, written back
void Free_Timelines() { TimeLine_Free(); }
void Free_GameData() { Runner_FreeGameData(); }
void Free_SoundTable() { Sound_FreeAll(); } // the older sound layer's table
void Free_Profiler()
{
    Debug_CloseLink();
    g_Profiler.Stop();
}
void Free_Graphics() { Graphics_EndGame(); } // the white texture, textures, surfaces, device and window
void Free_Window()
{
    // The window goes, and with it a quit request posted to it.
    g_Runner.quitPosted = false;
}
void Free_WindowSystem() { Runner_ShutdownGdiplus(); }

void (*const kShutdownSteps[])() = {
    Free_AchievementCache, Free_Network,     Free_HighScores,    Free_Builtins,       Free_MotionGrids,
    Free_Rooms,            Free_Instances,   Free_CarriedInstances, Free_EventLists,  Free_Objects,
    Free_Particles,        Free_Sprites,     Free_TempDirectory, Free_VertexFormats,  Free_FrameStats,
    Free_Backgrounds,      Free_Textures,    Free_Scripts,       Free_BuiltinVariables, Free_Fonts,
    Free_DrawingState,     Free_SteamStrings, Free_TextFiles,    Free_Timelines,      Free_GameData,
    Free_SoundTable,       Free_Profiler,    Free_Graphics,      Free_Window,         Free_WindowSystem,
};
}

void Runner_Finish()
{
    for (void (*step)() : kFinishSteps) step();
}

void Runner_Shutdown()
{
    for (void (*step)() : kShutdownSteps) step();
}
