// Process entry and the restart loop.
#include "runner/shell/RestartLoop.h"

#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/MemoryManager.h"
#include "runner/shell/AtSignFiles.h"
#include "runner/shell/CommandLine.h"
#include "runner/shell/CrashHandlers.h"
#include "runner/shell/Directories.h"
#include "runner/shell/gamefile/GameRun.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/shell/MessagePump.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/ProcessEnd.h"
#include "runner/input/Input.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/Shutdown.h"
#include "runner/shell/StartUp.h"

#include <cstdio>

#include <unistd.h>

int Runner_Restarted() { return g_Shell.runner.firstPass ? 0 : 1; }

namespace {
// A "data.win" beside the executable is the data file unless "-game" names another.
void ProbeDataWin()
{
    const std::string& exe = Runner_GetExePath();
    size_t cut = exe.find_last_of('/');
    if (cut == std::string::npos) return;
    std::string path = exe.substr(0, cut + 1) + "data.win";
    // Tested without opening it: a pipe of that name would wait for a writer. The load refuses what is no
    // plain file.
    if (access(path.c_str(), R_OK) == 0) g_Shell.runner.dataFilePath = path;
}

void SetNextArguments(std::vector<std::string> tokens)
{
    g_Shell.runner.arguments = std::move(tokens);
    g_Shell.runner.commandLine = Runner_JoinCommandLine(g_Shell.runner.arguments);
}

// The restart text names each game in double quotes; the next pass reads the tokens themselves, so a
// name is never split again or read as options, whatever it holds.
std::string QuotedOption(const char* option, const std::string& path) { return std::string(option) + " \"" + path + "\""; }
}

void Runner_BuildRestartCommandLine()
{
    if (!g_Shell.runner.gameToRun.empty()) {
        std::vector<std::string> tokens = {"-game", g_Shell.runner.gameToRun};
        std::string text = QuotedOption("-game", g_Shell.runner.gameToRun);
        if (!g_Shell.runner.gameToReturnTo.empty()) {
            tokens.push_back("-exit");
            tokens.push_back(g_Shell.runner.gameToReturnTo);
            text += " " + QuotedOption("-exit", g_Shell.runner.gameToReturnTo);
            printf("%s\n", text.c_str());
            fflush(stdout);
            g_Process.returnToCallerGame = true;
        }
        g_Shell.runner.arguments = std::move(tokens);
        g_Shell.runner.commandLine = text;
        g_Shell.runner.restart = true;
        g_Shell.runner.gameToRun.clear();
        g_Shell.runner.gameToReturnTo.clear();
        g_Shell.runner.saveDirectory = g_Shell.runner.requestedSaveFolder;
        g_Shell.runner.requestedSaveFolder.clear();
    } else if (!g_Process.options.exitGame.empty()) {
        g_Core.errorDisplay.ending = false;
        g_Shell.runner.arguments = {"-game", g_Process.options.exitGame};
        g_Shell.runner.commandLine = QuotedOption("-game", g_Process.options.exitGame);
        g_Process.returnToCallerGame = false;
        g_Shell.runner.restart = true;
        g_Process.options.exitGame.clear();
        g_Shell.runner.saveDirectory.clear();
        g_Shell.runner.projectName.clear();
    }
}

void Runner_RunPass()
{
    g_Shell.runner.restart = false;
    g_Shell.runner.gameFailed = false;
    Runner_ResetPassTables();
    ProbeDataWin();
    Runner_ParseCommandLine(g_Shell.runner.arguments);
    g_Core.codeExecutionEnabled = g_Process.options.codeExecution; // "-oldexec" runs no code at all
    if (g_Process.options.headless) Runner_InstallCrashHandlers();
    std::string& dataFilePath = g_Shell.runner.dataFilePath;
    if (!dataFilePath.empty()) dataFilePath = Runner_FullPath(dataFilePath);
    if (g_Shell.runner.firstPass) Runner_TidyProgramFolder(g_Shell.runner.dataFilePath);
    g_Shell.runner.passLive = true;
    if (!Runner_InitSubsystems()) return;

    Runner_StartUp();
    while (g_Shell.runner.run) {
        IO_CopyPointerRecords(); // the snapshot the virtual buttons read
        MainLoop_Iteration();
        Runner_PumpMessages();
    }
    Runner_EndGame();
    Runner_Finish();
    Runner_PostQuit();
    Runner_Shutdown();
    g_Shell.runner.passLive = false;
    Runner_BuildRestartCommandLine();
    if (Runner_QuitSignal()) g_Shell.runner.restart = false; // asked to end: no next game
    Runner_FreeCaptionTexts();
}

int Runner_RunPasses()
{
    do {
        Runner_RunPass();
        g_Shell.runner.firstPass = false;
        g_Process.testTriggers.clear(); // the triggers act in the first game only
    } while (g_Shell.runner.restart);
    // Ended by a signal: the code says so, as it would had the signal ended the process.
    if (Runner_QuitSignal()) return 128 + Runner_QuitSignal();
    return g_Shell.runner.gameFailed ? 1 : 0;
}

int Runner_Main(int argc, char** argv)
{
    std::vector<std::string> tokens;
    for (int i = 0; i < argc; ++i) tokens.push_back(argv[i] ? argv[i] : "");
    SetNextArguments(std::move(tokens));
    Runner_InstallQuitSignals();
    MemoryManager_Init(g_Shell.runner.commandLine.c_str());
    int code = Runner_RunPasses();
    MemoryManager_Shutdown();
    return code;
}
