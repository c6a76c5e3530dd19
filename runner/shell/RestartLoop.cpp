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
#include "runner/gamefile/Directories.h"
#include "runner/shell/gameload/GameRun.h"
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
#include "runner/gamefile/GameFileState.h"

#include <cstdio>

#include <unistd.h>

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
    if (access(path.c_str(), R_OK) == 0) g_GameFile.paths.dataFilePath = path;
}

void SetNextArguments(std::vector<std::string> tokens)
{
    g_Process.run.arguments = std::move(tokens);
    g_Process.run.commandLine = Runner_JoinCommandLine(g_Process.run.arguments);
}

// The restart text names each game in double quotes; the next pass reads the tokens themselves, so a
// name is never split again or read as options, whatever it holds.
std::string QuotedOption(const char* option, const std::string& path) { return std::string(option) + " \"" + path + "\""; }
}

void Runner_BuildRestartCommandLine()
{
    if (!g_Process.run.gameToRun.empty()) {
        std::vector<std::string> tokens = {"-game", g_Process.run.gameToRun};
        std::string text = QuotedOption("-game", g_Process.run.gameToRun);
        if (!g_Process.run.gameToReturnTo.empty()) {
            tokens.push_back("-exit");
            tokens.push_back(g_Process.run.gameToReturnTo);
            text += " " + QuotedOption("-exit", g_Process.run.gameToReturnTo);
            printf("%s\n", text.c_str());
            fflush(stdout);
            g_Process.returnToCallerGame = true;
        }
        g_Process.run.arguments = std::move(tokens);
        g_Process.run.commandLine = text;
        g_Process.run.restart = true;
        g_Process.run.gameToRun.clear();
        g_Process.run.gameToReturnTo.clear();
        g_GameFile.paths.saveDirectory = g_Process.run.requestedSaveFolder;
        g_Process.run.requestedSaveFolder.clear();
    } else if (!g_Process.options.exitGame.empty()) {
        g_Core.errorDisplay.ending = false;
        g_Process.run.arguments = {"-game", g_Process.options.exitGame};
        g_Process.run.commandLine = QuotedOption("-game", g_Process.options.exitGame);
        g_Process.returnToCallerGame = false;
        g_Process.run.restart = true;
        g_Process.options.exitGame.clear();
        g_GameFile.paths.saveDirectory.clear();
        g_GameFile.paths.projectName.clear();
    }
}

void Runner_RunPass(CompiledGameLinkFill game)
{
    g_Process.run.restart = false;
    g_Process.run.gameFailed = false;
    Runner_ResetPassTables();
    ProbeDataWin();
    Runner_ParseCommandLine(g_Process.run.arguments);
    g_Core.codeExecutionEnabled = g_Process.options.codeExecution; // "-oldexec" runs no code at all
    if (g_Process.options.headless) Runner_InstallCrashHandlers();
    std::string& dataFilePath = g_GameFile.paths.dataFilePath;
    if (!dataFilePath.empty()) dataFilePath = Runner_FullPath(dataFilePath);
    if (g_Process.run.firstPass) Runner_TidyProgramFolder(g_GameFile.paths.dataFilePath);
    g_Process.run.passLive = true;
    if (!Runner_InitSubsystems()) return;

    Runner_StartUp(game);
    while (g_Process.run.run) {
        IO_CopyPointerRecords(); // the snapshot the virtual buttons read
        MainLoop_Iteration();
        Runner_PumpMessages();
    }
    Runner_EndGame();
    Runner_Finish();
    Runner_PostQuit();
    Runner_Shutdown();
    g_Process.run.passLive = false;
    Runner_BuildRestartCommandLine();
    if (Runner_QuitSignal()) g_Process.run.restart = false; // asked to end: no next game
    Runner_FreeCaptionTexts();
}

int Runner_RunPasses(CompiledGameLinkFill game)
{
    do {
        Runner_RunPass(game);
        g_Process.run.firstPass = false;
    } while (g_Process.run.restart);
    // Ended by a signal: the code says so, as it would had the signal ended the process.
    if (Runner_QuitSignal()) return 128 + Runner_QuitSignal();
    return g_Process.run.gameFailed ? 1 : 0;
}

int Runner_Main(int argc, char** argv, CompiledGameLinkFill game)
{
    std::vector<std::string> tokens;
    for (int i = 0; i < argc; ++i) tokens.push_back(argv[i] ? argv[i] : "");
    SetNextArguments(std::move(tokens));
    Runner_InstallQuitSignals();
    MemoryManager_Init(g_Process.run.commandLine.c_str());
    int code = Runner_RunPasses(game);
    MemoryManager_Shutdown();
    return code;
}
