// The runner settings of "options.ini"; a command-line option wins over its key.
#include "runner/shell/OptionsIni.h"

#include "runner/shell/Options.h"

#include <cstdlib>

IniRunnerSettings g_IniSettings; // state: the shell's row assigns it fresh

namespace {
std::unique_ptr<IniFile> g_optionsIni; // state: the game data's shut-down step

// The key's value when present with one.
bool ReadPresent(IniFile& ini, const char* section, const char* name, int* value)
{
    IniKey* key = ini.FindKey(section, name);
    if (!key || key->value.empty()) return false;
    *value = atoi(key->value.c_str());
    return true;
}
}

IniFile* Runner_OptionsIni() { return g_optionsIni.get(); }
void Runner_SetOptionsIni(std::unique_ptr<IniFile> ini) { g_optionsIni = std::move(ini); }

void ReadWindowsOptions(IniFile& ini)
{
    int value;
    if (ReadPresent(ini, "Windows", "CreateTexturesOnDemand", &value)) g_IniSettings.createTexturesOnDemand = value != 0;
    if (!g_Options.vertexBufferMethodGiven && ReadPresent(ini, "Windows", "VertexBufferMethod", &value) && value >= 0 &&
        value <= 2)
        g_IniSettings.vertexBufferMethod = value;
    if (!g_Options.manualVSync && ReadPresent(ini, "Windows", "AlternateSyncMethod", &value))
        g_IniSettings.alternateSyncMethod = value != 0;
    if (!g_Options.sleepMarginGiven && ReadPresent(ini, "Windows", "SleepMargin", &value))
        g_IniSettings.sleepMargin = value < 0 ? 0 : value;
}

bool Runner_TraceOn() { return g_Options.trace || g_IniSettings.trace; }
int32_t Runner_SleepMargin() { return g_IniSettings.sleepMargin >= 0 ? g_IniSettings.sleepMargin : g_Options.sleepMargin; }

void Runner_ReadOptionsIni(IniFile& ini)
{
    ReadWindowsOptions(ini);
    static const char* const kOrientations[] = {"OrientLandscape", "OrientLandscapeFlipped", "OrientPortrait",
                                                "OrientPortraitFlipped"};
    // The orientation lock does nothing on this platform; the values are kept.
    for (int i = 0; i < 4; ++i) g_IniSettings.orientation[i] = ini.ReadInt("DEFAULT", kOrientations[i], 1) != 0;
    if (ini.ReadInt("DEFAULT", "Debug", 0) != 0) {
        g_Options.debugFlags = kDebugFlagDebug;
        g_IniSettings.physicsAssertionsReported = true;
    }
    if (ini.ReadInt("DEFAULT", "Trace", 0) != 0) g_IniSettings.trace = true;
}
