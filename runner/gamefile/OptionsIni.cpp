// The runner settings of "options.ini"; a command-line option wins over its key.
#include "runner/gamefile/OptionsIni.h"

#include "runner/core/ProcessState.h"
#include "runner/gamefile/GameFileState.h"

#include <cstdlib>

namespace {
// The key's value when present with one.
bool ReadPresent(IniFile& ini, const char* section, const char* name, int* value)
{
    IniKey* key = ini.FindKey(section, name);
    if (!key || key->value.empty()) return false;
    *value = atoi(key->value.c_str());
    return true;
}
}

IniFile* Runner_OptionsIni() { return g_GameFile.loaded.optionsIni.get(); }
void Runner_SetOptionsIni(std::unique_ptr<IniFile> ini) { g_GameFile.loaded.optionsIni = std::move(ini); }

void ReadWindowsOptions(IniFile& ini)
{
    int value;
    if (ReadPresent(ini, "Windows", "CreateTexturesOnDemand", &value))
        g_GameFile.pass.iniSettings.createTexturesOnDemand = value != 0;
    if (!g_Process.options.vertexBufferMethodGiven && ReadPresent(ini, "Windows", "VertexBufferMethod", &value) &&
        value >= 0 && value <= 2)
        g_GameFile.pass.iniSettings.vertexBufferMethod = value;
    if (!g_Process.options.manualVSync && ReadPresent(ini, "Windows", "AlternateSyncMethod", &value))
        g_GameFile.pass.iniSettings.alternateSyncMethod = value != 0;
    if (!g_Process.options.sleepMarginGiven && ReadPresent(ini, "Windows", "SleepMargin", &value))
        g_GameFile.pass.iniSettings.sleepMargin = value < 0 ? 0 : value;
}

bool Runner_TraceOn() { return g_Process.options.trace || g_GameFile.pass.iniSettings.trace; }
int32_t Runner_SleepMargin()
{
    int32_t fromFile = g_GameFile.pass.iniSettings.sleepMargin;
    return fromFile >= 0 ? fromFile : g_Process.options.sleepMargin;
}

void Runner_ReadOptionsIni(IniFile& ini)
{
    ReadWindowsOptions(ini);
    static const char* const kOrientations[] = {"OrientLandscape", "OrientLandscapeFlipped", "OrientPortrait",
                                                "OrientPortraitFlipped"};
    // The orientation lock does nothing on this platform; the values are kept.
    for (int i = 0; i < 4; ++i)
        g_GameFile.pass.iniSettings.orientation[i] = ini.ReadInt("DEFAULT", kOrientations[i], 1) != 0;
    if (ini.ReadInt("DEFAULT", "Debug", 0) != 0) {
        g_Process.options.debugFlags = kDebugFlagDebug;
        g_GameFile.pass.iniSettings.physicsAssertionsReported = true;
    }
    if (ini.ReadInt("DEFAULT", "Trace", 0) != 0) g_GameFile.pass.iniSettings.trace = true;
}
