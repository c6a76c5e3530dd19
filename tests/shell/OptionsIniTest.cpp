// "options.ini" settings: each key applies unless the command line gave it.
#include <gtest/gtest.h>

#include "runner/formats/IniFile.h"
#include "runner/shell/Options.h"
#include "runner/shell/OptionsIni.h"

namespace {

TEST(OptionsIniSettings, KeysApplyUnlessTheCommandLineGaveThem)
{
    const char* text = "[Windows]\nSleepMargin=-5\nVertexBufferMethod=2\nAlternateSyncMethod=1\n"
                       "CreateTexturesOnDemand=1\n[DEFAULT]\nDebug=1\nOrientPortrait=0\n";
    g_Options = RunnerOptions{};
    g_IniSettings = IniRunnerSettings{};
    IniFile ini;
    ini.OpenFromString(text);
    Runner_ReadOptionsIni(ini);
    // The file's -5 comes back as 0 through Runner_SleepMargin.
    EXPECT_EQ(Runner_SleepMargin(), 0); // negative taken as 0
    EXPECT_EQ(g_IniSettings.vertexBufferMethod, 2);
    EXPECT_TRUE(g_IniSettings.alternateSyncMethod);
    EXPECT_TRUE(g_IniSettings.createTexturesOnDemand);
    EXPECT_EQ(g_Options.debugFlags, kDebugFlagDebug);
    EXPECT_FALSE(g_IniSettings.orientation[2]);
    // The file names no key for this entry, so it keeps its default of true.
    EXPECT_TRUE(g_IniSettings.orientation[0]);

    g_Options = RunnerOptions{};
    g_IniSettings = IniRunnerSettings{};
    g_Options.sleepMargin = 3;
    // With the margin marked as given, 3 stands; the file's -5 would have turned it into 0.
    g_Options.sleepMarginGiven = true;
    // Only the mark is set, so the method stays at its default 0 instead of the file's 2.
    g_Options.vertexBufferMethodGiven = true;
    // This switch alone keeps the file's AlternateSyncMethod=1 from applying.
    g_Options.manualVSync = true;
    Runner_ReadOptionsIni(ini);
    EXPECT_EQ(Runner_SleepMargin(), 3);
    EXPECT_EQ(g_IniSettings.vertexBufferMethod, 0);
    EXPECT_FALSE(g_IniSettings.alternateSyncMethod);
    // The options are global, so they are put back for later tests in the same process.
    g_Options = RunnerOptions{};
}

} // namespace
