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
#include "runner/shell/GameRun.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/Options.h"
#include "runner/shell/PassReset.h"
#include "runner/shell/ProcessEnd.h"
#include "runner/shell/input/Input.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/Shutdown.h"
#include "runner/shell/StartUp.h"

#include <cstdio>

#include <unistd.h>

// kept: the process's state across its passes; the shell's row clears the run and quit flags
RunnerProcessState g_Runner;

int Runner_Restarted() { return g_Runner.firstPass ? 0 : 1; }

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
    if (access(path.c_str(), R_OK) == 0) g_Runner.dataFilePath = path;
}

void SetNextArguments(std::vector<std::string> tokens)
{
    g_Runner.arguments = std::move(tokens);
    g_Runner.commandLine = Runner_JoinCommandLine(g_Runner.arguments);
}

// The restart text names each game in double quotes; the next pass reads the tokens themselves, so a
// name is never split again or read as options, whatever it holds.
std::string QuotedOption(const char* option, const std::string& path) { return std::string(option) + " \"" + path + "\""; }
}

void Runner_BuildRestartCommandLine()
{
    if (!g_Runner.gameToRun.empty()) {
        std::vector<std::string> tokens = {"-game", g_Runner.gameToRun};
        std::string text = QuotedOption("-game", g_Runner.gameToRun);
        if (!g_Runner.gameToReturnTo.empty()) {
            tokens.push_back("-exit");
            tokens.push_back(g_Runner.gameToReturnTo);
            text += " " + QuotedOption("-exit", g_Runner.gameToReturnTo);
            printf("%s\n", text.c_str());
            fflush(stdout);
            g_Process.returnToCallerGame = true;
        }
        g_Runner.arguments = std::move(tokens);
        g_Runner.commandLine = text;
        g_Runner.restart = true;
        g_Runner.gameToRun.clear();
        g_Runner.gameToReturnTo.clear();
        g_Runner.saveDirectory = g_Runner.requestedSaveFolder;
        g_Runner.requestedSaveFolder.clear();
    } else if (!g_Options.exitGame.empty()) {
        g_Core.errorDisplay.ending = false;
        g_Runner.arguments = {"-game", g_Options.exitGame};
        g_Runner.commandLine = QuotedOption("-game", g_Options.exitGame);
        g_Process.returnToCallerGame = false;
        g_Runner.restart = true;
        g_Options.exitGame.clear();
        g_Runner.saveDirectory.clear();
        g_Runner.projectName.clear();
    }
}

void Runner_RunPass()
{
    g_Runner.restart = false;
    g_Runner.gameFailed = false;
    Runner_ResetPassTables();
    ProbeDataWin();
    Runner_ParseCommandLine(g_Runner.arguments);
    g_Core.codeExecutionEnabled = g_Options.codeExecution; // "-oldexec" runs no code at all
    if (g_Options.headless) Runner_InstallCrashHandlers();
    if (!g_Runner.dataFilePath.empty()) g_Runner.dataFilePath = Runner_FullPath(g_Runner.dataFilePath);
    if (g_Runner.firstPass) Runner_TidyProgramFolder(g_Runner.dataFilePath);
    g_Runner.passLive = true;
    if (!Runner_InitSubsystems()) return;

    Runner_StartUp();
    while (g_Runner.run) {
        IO_CopyPointerRecords(); // the snapshot the virtual buttons read
        MainLoop_Iteration();
        Runner_PumpMessages();
    }
    Runner_EndGame();
    Runner_Finish();
    Runner_PostQuit();
    Runner_Shutdown();
    g_Runner.passLive = false;
    Runner_BuildRestartCommandLine();
    if (Runner_QuitSignal()) g_Runner.restart = false; // asked to end: no next game
    Runner_FreeCaptionTexts();
}

int Runner_RunPasses()
{
    do {
        Runner_RunPass();
        g_Runner.firstPass = false;
    } while (g_Runner.restart);
    // Ended by a signal: the code says so, as it would had the signal ended the process.
    if (Runner_QuitSignal()) return 128 + Runner_QuitSignal();
    return g_Runner.gameFailed ? 1 : 0;
}

int Runner_Main(int argc, char** argv)
{
    std::vector<std::string> tokens;
    for (int i = 0; i < argc; ++i) tokens.push_back(argv[i] ? argv[i] : "");
    SetNextArguments(std::move(tokens));
    Runner_InstallQuitSignals();
    MemoryManager_Init(g_Runner.commandLine.c_str());
    int code = Runner_RunPasses();
    MemoryManager_Shutdown();
    return code;
}
