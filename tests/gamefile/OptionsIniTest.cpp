// "options.ini" settings: each key applies unless the command line gave it.
#include <gtest/gtest.h>

#include "runner/formats/IniFile.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

namespace {

// Reads one ini text twice into the shared settings, first with fresh options, then with options
// marked as given on the command line, and compares what was taken. Both state records are reset
// before each read, so a value can only come from a default, the options set here or the text.
TEST(OptionsIniSettings, KeysApplyUnlessTheCommandLineGaveThem)
{
    const char* text = "[Windows]\nSleepMargin=-5\nVertexBufferMethod=2\nAlternateSyncMethod=1\n"
                       "CreateTexturesOnDemand=1\n[DEFAULT]\nDebug=1\nOrientPortrait=0\n";
    g_Process.options = RunnerOptions{};
    g_GameFile.pass.iniSettings = IniRunnerSettings{};
    IniFile ini;
    ini.OpenFromString(text);
    Runner_ReadOptionsIni(ini);
    EXPECT_EQ(Runner_SleepMargin(), 0); // negative taken as 0
    EXPECT_EQ(g_GameFile.pass.iniSettings.vertexBufferMethod, 2);
    EXPECT_TRUE(g_GameFile.pass.iniSettings.alternateSyncMethod);
    EXPECT_TRUE(g_GameFile.pass.iniSettings.createTexturesOnDemand);
    EXPECT_EQ(g_Process.options.debugFlags, kDebugFlagDebug);
    // OrientPortrait=0 clears entry 2; entry 0 has no key in the text and stays true.
    EXPECT_FALSE(g_GameFile.pass.iniSettings.orientation[2]);
    EXPECT_TRUE(g_GameFile.pass.iniSettings.orientation[0]);

    g_Process.options = RunnerOptions{};
    g_GameFile.pass.iniSettings = IniRunnerSettings{};
    g_Process.options.sleepMargin = 3;
    g_Process.options.sleepMarginGiven = true;
    g_Process.options.vertexBufferMethodGiven = true;
    g_Process.options.manualVSync = true;
    Runner_ReadOptionsIni(ini);
    EXPECT_EQ(Runner_SleepMargin(), 3);
    EXPECT_EQ(g_GameFile.pass.iniSettings.vertexBufferMethod, 0);
    // With manualVSync set, AlternateSyncMethod=1 is not taken, though no given flag names it.
    EXPECT_FALSE(g_GameFile.pass.iniSettings.alternateSyncMethod);
    g_Process.options = RunnerOptions{};
}

} // namespace
