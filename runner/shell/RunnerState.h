// The shell's run and restart state (`g_Shell.runner`): the command line, the data file, the run and restart flags.
#pragma once
#include <string>
#include <vector>

struct RunnerProcessState {
    std::string commandLine;              // the whole command line as text (the restart text between passes)
    std::vector<std::string> arguments;   // the same, one token each; what the next parse reads
    std::string dataFilePath;             // empty: none
    std::string workingDirectory;         // set from the data file by the loader
    std::string gameDirectory;            // cached by Runner_GetGameDirectory; dropped every pass
    std::string saveDirectory;            // cached by Runner_GetSaveDirectory
    std::string projectName;              // the save-folder name of the general information
    unsigned generalFlags = 0;            // the general information's flags word
    bool run = false;                     // the main loop continues while set
    bool restart = true;                  // another pass of the restart loop is wanted
    bool firstPass = true;                // cleared at the end of every pass
    bool gameFailed = false;              // the last pass could not load or prepare its game
    bool passLive = false;                // from the subsystems' start-up to the end of the shut-down
    bool gameEnded = false;               // the pass's Game End has run (it runs once, however the pass ends)
    // Launch request of a game that runs another one: the game to run, the game to return to, its save folder.
    std::string gameToRun;
    std::string gameToReturnTo;
    std::string requestedSaveFolder;
};

// The restarted state as a game reads it: 0 during the first pass of the process, 1 in every later pass.
int Runner_Restarted();
