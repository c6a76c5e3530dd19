// The general-information chunk: field by field, as far as the format version asks.
#include "runner/gamefile/GeneralInfo.h"

#include "runner/core/Console.h"
#include "runner/core/CoreState.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/vm/Interpreter.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/GameFileState.h"

namespace {
// Where the room order's count word lies, by format version.
size_t RoomOrderOffset(int version)
{
    struct Place {
        int fromVersion;
        size_t offset;
    };
    static const Place kPlaces[] = {{14, 128}, {13, 124}, {12, 120}, {11, 112}, {10, 104}, {8, 100}, {0, 36}};
    for (const Place& p : kPlaces)
        if (version >= p.fromVersion) return p.offset;
    return 36;
}
}

bool GeneralInfo_Parse(const ChunkBody& body, GeneralInfo* info)
{
    ChunkReader r(body);
    GeneralInfo g;
    g.body = body;
    g.buildFlags = r.u8(0);
    g.formatVersion = r.u8(1);
    g.gameName = r.string(4);
    g.configName = r.string(8);
    g.lastInstanceId = r.i32(12);
    g.lastTileId = r.i32(16);
    g.gameId = r.i32(20);
    for (int i = 0; i < 4; ++i) g.identifier[i] = r.u32(24 + 4 * i);
    const int version = g.formatVersion;
    // Before version 8 the room order lies where these fields would be.
    if (version >= 8) {
        g.projectName = r.string(40);
        g.frameClockSwitch = r.i32(44);
        g.windowWidth = r.i32(60);
        g.windowHeight = r.i32(64);
        g.infoFlags = r.u32(68);
    }
    if (version >= 10) {
        const char* display = r.string(100);
        if (display) g.displayName = display;
    }
    if (version >= 11) g.keptValue = r.i32(104);
    if (version >= 12) g.featureMask = r.u64(112);
    if (version >= 13) g.steamAppId = r.i32(120);

    size_t orderAt = RoomOrderOffset(version);
    uint32_t count = r.u32(orderAt);
    if (!r.ok() || !r.fits(orderAt + 4, size_t(count) * 4)) return false;
    g.roomOrder.resize(count);
    for (uint32_t i = 0; i < count; ++i) g.roomOrder[i] = r.i32(orderAt + 4 + 4 * size_t(i));
    if (version >= 14 && g.frameClockSwitch >= 2) {
        g.gameSpeed = r.f32(orderAt + 4 + 4 * size_t(count) + 40);
        g.gameSpeedRead = true;
    }
    if (!r.ok()) return false;
    *info = std::move(g);
    return true;
}

void GeneralInfo_Publish()
{
    const GeneralInfo& info = g_GameFile.pass.general.info;
    // Above 14 the names of variable ids come from the variable chunk's tables, else from the user names.
    Variable_SetFormatVersion(info.formatVersion);
    g_Core.game.frameClockOn = info.frameClockSwitch >= 2;
    g_Core.game.gameSpeed = info.gameSpeed;
    g_Core.game.controllersFeature = (info.featureMask & 0x4) != 0;
    g_Core.game.titled = true;
    g_Core.game.title = info.gameName ? info.gameName : "";
}

bool GeneralInfo_ReadEarly(const ChunkBody& body, int32_t formatLevel)
{
    GeneralInfo info;
    if (!GeneralInfo_Parse(body, &info)) return false;
    if (g_Process.options.inAWindow) info.infoFlags &= ~kInfoFlagFullScreen;
    g_GameFile.pass.general.info = std::move(info);
    g_GameFile.pass.general.newBytecode = g_GameFile.pass.general.info.formatVersion >= 15;
    g_GameFile.pass.general.formatLevel = formatLevel;
    GeneralInfo_Publish();
    g_Instance.builtins.gameId = g_GameFile.pass.general.info.gameId;
    const char* projectName = g_GameFile.pass.general.info.projectName;
    g_GameFile.paths.projectName = projectName ? projectName : "";
    g_GameFile.paths.generalFlags = g_GameFile.pass.general.info.infoFlags;
    if (g_GameFile.pass.general.info.infoFlags & kInfoFlagNoDllBuiltins) g_Process.options.noDllBuiltins = true;
    return true;
}

bool Runner_LoadGEN8(const ChunkBody& body)
{
    GeneralInfo info;
    if (!GeneralInfo_Parse(body, &info)) {
        Console_Output("The general information is corrupt\n");
        return false;
    }
    if (g_Process.options.inAWindow) info.infoFlags &= ~kInfoFlagFullScreen;
    // The pre-pass's fields (project name, configuration) stay as it read them.
    g_GameFile.pass.general.info = std::move(info);
    g_GameFile.pass.general.newBytecode = g_GameFile.pass.general.info.formatVersion >= 15;
    if (g_GameFile.pass.general.formatLevel == 0) g_GameFile.pass.general.formatLevel = 800;
    GeneralInfo_Publish();
    g_Instance.builtins.gameId = g_GameFile.pass.general.info.gameId;
    g_GameFile.paths.generalFlags = g_GameFile.pass.general.info.infoFlags;
    if (g_GameFile.pass.general.info.infoFlags & kInfoFlagScriptObjects) {
        // Name-keyed script objects: the mode on, then the built-in script objects, before any other chunk.
        ObjectModel_Start();
        JS_InitBuiltinObjectSet(); // Object, Function, Array, String... in their twelve steps
    }
    // The compiled-code hooks act in every game, whether or not it selects the mode.
    VM_InstallObjectHooks();
    return true;
}

bool Runner_LoadGEN7(const ChunkBody& body)
{
    g_GameFile.pass.general.formatLevel = 700;
    return Runner_LoadGEN8(body);
}

void GeneralInfo_Reset()
{
    g_GameFile.pass.general = GeneralState{};
    GeneralInfo_Publish();
}
