// The library table: each library's reset at the start of every pass, at start-up and before a data-file walk,
// and each shut-down step with its place.
#include "runner/shell/LibraryTable.h"
#include "runner/shell/Shutdown.h"

#include "platform/window/Window.h"

#include "runner/assets/AssetsReset.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/Text.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/audio/AudioChunks.h"
#include "runner/audio/SoundHardware.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/builtins/BuiltinsState.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Constants.h"
#include "runner/core/CoreState.h"
#include "runner/core/GameState.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/ds/DSState.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsReset.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/Object.h"
#include "runner/instance/ObjectBase.h"
#include "runner/instance/Path.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableLayout.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/input/InputState.h"
#include "runner/physics/PhysicsReset.h"
#include "runner/effects/Particles.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/ServicesState.h"
#include "runner/services/http/HttpRequests.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/platform/PlatformBuiltins.h"
#include "runner/services/steam/SteamState.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/dialogs/Dialogs.h"
#include "runner/gamefile/GameFile.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/shell/saves/HighScore.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/saves/SavedGame.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/TempDirectory.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/rooms/RoomsState.h"
#include "runner/shell/loop/GameStep.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/rooms/RoomTable.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/core/ProcessState.h"


namespace {

void ResetShellState()
{
    Game_ClearQueuedLoad(); // a buffer the queued load made goes first
    Shell_ResetState();
    g_Process.run.quitPosted = false; // a quit posted to the last pass's window went with that window
    Window_TakeQuitRequest();
    g_Process.run.gameEnded = false;
    g_Process.run.run = false;
    g_Core.pendingRoom = ROOM_NONE;
    g_Core.codeExecutionEnabled = true; // until the pass's command line says "-oldexec"
}

// Both sound tables are emptied before a walk, whichever layer reads the file's sounds.
void Load_Sounds()
{
    Audio_FreeSounds();
    Sound_Clear();
}

// What each start-up puts back of the shell: the run's caption texts and step counter, the step's change
// lists.
void StartUp_Shell()
{
    Runner_InitCaptionTexts();
    MainLoop_ClearPendingLists();
}

// What each start-up puts back of the graphics before the window is made: the application surface's switches,
// the view scale, the GUI projection, the recorded screen size and the views' mouse records.
void StartUp_Graphics()
{
    AppSurface_ResetState();
    ViewMouse_ClearAll();
}

void ResetBytecode()
{
    VM_ResetProgram();
    VM_ResetState();
}

// The shut-down's steps. A step with an empty body waits for its subsystem, which fills it.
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
// The run's step count goes with the rooms of its game.
void Free_Rooms()
{
    Room_FreeAll();
    g_Shell.globals.stepCounter = 0;
}
// A queued saved-game load goes with the rooms it would fill.
void Reset_Rooms()
{
    Game_ClearQueuedLoad();
    g_Shell.globals.stepCounter = 0;
    Rooms_ResetPass();
}
// The layouts' registry lets go of its layouts too: instances still carried release theirs when they go.
void Free_Instances()
{
    Instance_FreeAll();
    VariableLayout_Reset();
}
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
// Kept at its place in the shut-down's order, empty: the vertex formats go with the 3D tables in the graphics
// shut-down (28), after the vertex buffers built on them.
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
// Kept at its place in the shut-down's order, empty: the client layer keeps no string list of its own (its texts
// are held in `g_Services.steam`, which its reset puts back).
void Free_SteamStrings() {}
void Free_TextFiles() { BinaryFiles_CloseAll(); } // the binary files still open, written back
void Free_Timelines() { TimeLine_Free(); }
void Free_GameData() { Runner_FreeGameData(); }
void Free_SoundTable() { Sound_FreeAll(); } // the older sound layer's table
void Free_Profiler()
{
    Debug_CloseLink();
    g_Process.profiler.Stop();
}
void Free_Graphics() { Graphics_EndGame(); } // the white texture, textures, surfaces, device and window
void Free_Window()
{
    // The window goes, and with it a quit request posted to it.
    g_Process.run.quitPosted = false;
    Window_TakeQuitRequest();
}
void Free_WindowSystem() { Runner_ShutdownGdiplus(); }

// Each library's shut-down steps, by place. The shut-down runs every step by its place, since its order
// must differ from the pass reset's: it saves first (the achievement cache; the high scores once the network
// has ended), frees the tables while the device still stands, and ends with the device, the window and the
// window system.
const ShutdownStep kRoomSteps[] = {{6, "rooms", Free_Rooms}};
const ShutdownStep kGraphicsSteps[] = {
    {14, "vertex formats", Free_VertexFormats},
    {15, "frame statistics", Free_FrameStats},
    {17, "surfaces", Free_Textures},
    {28, "graphics", Free_Graphics},
};
const ShutdownStep kServicesSteps[] = {
    {1, "platform services", Free_AchievementCache},
    {2, "network", Free_Network}, // the HTTP workers, the sockets, then Steam
    {22, "steam strings", Free_SteamStrings},
    {27, "debugger link and profiler", Free_Profiler},
};
const ShutdownStep kInstanceSteps[] = {
    {5, "motion grids and paths", Free_MotionGrids},
    {7, "instances", Free_Instances},
    {8, "carried instances", Free_CarriedInstances},
    {9, "event lists", Free_EventLists},
    {10, "objects", Free_Objects},
    {18, "scripts", Free_Scripts},
    {24, "time lines", Free_Timelines},
};
const ShutdownStep kAssetSteps[] = {
    {12, "sprites", Free_Sprites},
    {16, "backgrounds", Free_Backgrounds},
    {20, "fonts", Free_Fonts},
    {21, "drawing state", Free_DrawingState},
};
const ShutdownStep kParticleSteps[] = {{11, "particles", Free_Particles}};
const ShutdownStep kAudioSteps[] = {{26, "sound table", Free_SoundTable}};
const ShutdownStep kHighScoreSteps[] = {{3, "high scores", Free_HighScores}};
const ShutdownStep kFormatsSteps[] = {{23, "text files", Free_TextFiles}};
const ShutdownStep kTempDirectorySteps[] = {{13, "temporary folder", Free_TempDirectory}};
const ShutdownStep kCoreSteps[] = {
    {4, "built-ins", Free_Builtins},
    {19, "built-in variables", Free_BuiltinVariables},
};
const ShutdownStep kGameDataSteps[] = {{25, "game data", Free_GameData}};
const ShutdownStep kWindowSteps[] = {{29, "window", Free_Window}};
const ShutdownStep kWindowSystemSteps[] = {{30, "window system", Free_WindowSystem}};

// One row per library (or table of the shell). The pass reset runs the rows' resets in the table's order.
const LibraryRow kRows[] = {
    // name, pass reset, shut-down steps, start-up reset, load reset
    {"shell", ResetShellState, {}, StartUp_Shell},
    // The general information and "options.ini"'s settings of the last file; before a walk, the walk's options,
    // languages and kept chunks; at the shut-down, the loaded file.
    {"data file", GameFile_ResetPass, kGameDataSteps, nullptr, Chunk_ResetWalk},
    {"interaction settings", Interaction_Reset, {}},
    {"dialogs", Dialog_Reset, {}}, // the queue only; the request list drops its records with the instances
    {"rooms", Reset_Rooms, kRoomSteps, nullptr, Free_Rooms}, // before the instances: rooms delete the instances they hold;
    // the layers after the rooms, which give their layers back to the pools
    {"graphics", Graphics_Reset, kGraphicsSteps, StartUp_Graphics, Shader_FreeAll},
    {"services", Services_Reset, kServicesSteps}, // the HTTP workers joined before the request list goes
    {"scriptobj", ScriptObj_Reset, {}}, // the shared prototypes, the exception state, the built-in set
    {"instance", Instance_ResetPass, kInstanceSteps, Path_Reset, Instance_ResetLoad},
    {"input", nullptr, {}, Input_Reset}, // not in the pass reset: the head-less end closes its recording
    {"assets", Assets_Reset, kAssetSteps, nullptr, Assets_ResetLoad}, // after the instances, whose skeleton states read their sprites
    {"shapes", Shapes_Reset, {}}, // the sprites' and backgrounds' shapes, which leave with them
    {"particles", Particle_ResetAll, kParticleSteps},
    {"action built-ins", Action_Reset, {}}, // the actions' particle slots
    {"physics", Physics_Reset, {}},
    {"audio", Sound_ResetPass, kAudioSteps, nullptr, Load_Sounds},
    {"high scores", nullptr, kHighScoreSteps, HighScore_Init},
    {"formats", Formats_Reset, kFormatsSteps}, // before the file layer their handles name
    {"temporary folder", nullptr, kTempDirectorySteps},
    {"data structures and buffers", DS_Reset, {}},
    {"file layer", Files_Reset, {}}, // the folders and allow-lists; the shell hands them over again
    {"built-in families", Builtins_Reset, {}},
    {"core", Core_Reset, kCoreSteps}, // the rooms' creation codes live in its code objects
    {"bytecode", ResetBytecode, {}, nullptr, VM_ResetProgram}, // after the code objects, which point at its buffers
    {"window", nullptr, kWindowSteps, Window_ResetState},
    {"window system", nullptr, kWindowSystemSteps},
};

LibraryStep g_testReset = nullptr; // kept: test seam
}

std::span<const LibraryRow> Runner_LibraryRows() { return kRows; }

void Runner_SetPassResetTestSeam(LibraryStep reset) { g_testReset = reset; }

void Runner_ResetPassTables()
{
    for (const LibraryRow& row : kRows)
        if (row.reset) row.reset();
    if (g_testReset) g_testReset();
}

void Runner_ResetStartUpTables()
{
    for (const LibraryRow& row : kRows)
        if (row.startUp) row.startUp();
}

void Runner_ResetLoadTables()
{
    for (const LibraryRow& row : kRows)
        if (row.load) row.load();
}

namespace {
constexpr int kWindowSystemPlace = 28; // the graphics step's: the device, then the window and the window system

void ShutdownBefore(int end)
{
    for (int place = 1; place < end; ++place)
        for (const LibraryRow& row : kRows)
            for (const ShutdownStep& step : row.shutdown)
                if (step.place == place) step.run();
}

int StepCount()
{
    int count = 0;
    for (const LibraryRow& row : kRows) count += int(row.shutdown.size());
    return count;
}
}

void Runner_Shutdown() { ShutdownBefore(StepCount() + 1); }

void Runner_ShutdownWithoutWindowSystem() { ShutdownBefore(kWindowSystemPlace); }
