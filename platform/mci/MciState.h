// The media control string layer's state record.
#pragma once
#include <string>
#include <vector>

constexpr int kMciOk = 0;

// The state: the open devices and aliases, and for tests the commands received and the scripted answers.
// The audio library's pass reset runs Mci_ResetPass, so a restarted game finds nothing open.
struct MciScripted {
    std::string command, answer;
    int error = kMciOk;
};
struct MciState {
    bool cdOpen = false;
    std::vector<std::string> openAliases;
    std::vector<std::string> log;          // every command received, in order
    std::vector<MciScripted> script;       // answers for exact commands, ahead of the built-in ones
};
extern MciState g_Mci;
