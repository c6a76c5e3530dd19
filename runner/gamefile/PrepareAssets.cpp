// The prepare steps after the chunk walk: each is logged, and the first that fails shows its message and
// keeps the game from starting.
#include "runner/gamefile/PrepareAssets.h"

#include "runner/audio/AudioChunks.h"
#include "runner/audio/SoundHardware.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/Console.h"
#include "runner/core/Constants.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/services/extensions/DllFunctions.h"
#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/files/FilesState.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsChunk.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/GameFileState.h"

namespace {
// The packages of the EXTN chunk bind their library functions; "-ext" switches every call off.
bool PrepareExtensions()
{
    DLL_SetCallsOff(g_Process.options.dllCallsOff);
    const std::string& folder = g_Files.gameFolder;
    return Extension_Prepare(folder.empty() || folder.back() == '/' ? folder : folder + "/");
}

// The device and the audio engine start, then the sounds of group 0 get their buffers.
bool PrepareSounds()
{
    Sound_StartHardware(g_Process.options.audioOff, g_GameFile.walk.options.newAudio != 0);
    Audio_Prepare();
    Sound_Prepare();
    return true;
}

bool PrepareScripts()
{
    // The walk kept the global initialisation code (GLOB); the scripts run it once they are bound.
    Script_SetGlobalInit(g_GameFile.walk.chunks.globalInitCodes);
    return Script_Prepare();
}

// After the walk: the room order and the last instance and tile ids from the general information.
bool PrepareRooms()
{
    Room_SetOrder(g_GameFile.pass.general.info.roomOrder);
    if (g_GameFile.pass.general.formatLevel == 0) return true; // no general information: the ids keep their bases
    Room_SetLastInstanceID(g_GameFile.pass.general.info.lastInstanceId);
    Room_SetLastTileID(g_GameFile.pass.general.info.lastTileId);
    return true;
}

// A game's objects run to hundreds: the log lists them one by one only when the run is traced.
bool PrepareObjects() { return Object_Prepare(Runner_TraceOn()); }

struct PrepareStep {
    const char* log;
    bool (*run)();
    const char* failure;
};

const PrepareStep kPrepareSteps[] = {
    {"Extension_Prepare() \n", PrepareExtensions, "Failed to prepare extension packages."},
    {"Code_Constant_Prepare() \n", Code_Constant_Prepare, "Failed to define the constants."},
    {"Script_Prepare() \n", PrepareScripts, "Failed to compile the scripts."},
    {"TimeLine_Prepare() \n", TimeLine_Prepare, "Failed to compile the actions in the time lines."},
    {"Object_Prepare() \n", PrepareObjects, "Failed to compile the actions in the objects."},
    {"Room_Prepare() \n", PrepareRooms, "Failed to compile the actions in the objects."},
    {"Sound_Prepare() \n", PrepareSounds, "Failed to prepare the sounds."},
};
} // namespace

bool Runner_PrepareAssets()
{
    for (const PrepareStep& step : kPrepareSteps) {
        Console_Output("%s", step.log);
        if (!step.run()) {
            Error_MessageBox(step.failure);
            return false;
        }
    }
    Console_Output("InitGraphics() \n");
    Console_Output("Finished PrepareGame() \n");
    return true;
}
