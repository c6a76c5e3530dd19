// The process's run and restart state (`g_Process.run`): the command line, the run and restart flags, a
// launch request. It outlives every pass; the shell's row of the pass reset clears the run and quit flags
// and the Game End mark (the data file's paths are the data-file library's, `g_GameFile.paths`).
#pragma once
#include <string>
#include <vector>

struct ProcessRunState {
    std::string commandLine;              // the whole command line as text (the restart text between passes)
    std::vector<std::string> arguments;   // the same, one token each; what the next parse reads
    bool run = false;                     // the main loop continues while set
    bool restart = true;                  // another pass of the restart loop is wanted
    bool firstPass = true;                // cleared at the end of every pass
    // A quit request waits for the next message pump: a closed window, a termination signal or an error
    // that ends the game posts it; the pump takes it and ends the main loop.
    bool quitPosted = false;
    bool gameFailed = false;              // the last pass could not load or prepare its game
    bool passLive = false;                // from the subsystems' start-up to the end of the shut-down
    bool gameEnded = false;               // the pass's Game End has run (it runs once, however the pass ends)
    // Launch request of a game that runs another one: the game to run, the game to return to, its save folder.
    std::string gameToRun;
    std::string gameToReturnTo;
    std::string requestedSaveFolder;
};

