// The media control string interface, kept in memory: the "cdaudio" device of a machine without a drive
// and the "MediaFile%d" aliases, with answers a test can script. It runs no program and opens no device.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

constexpr int kMciOk = 0;
constexpr int kMciUnknownCommand = 261;
constexpr int kMciNoDevice = 263;

// Sends one command; the answer (cut to answerSize - 1 characters) goes into `answer` when it is not null.
// 0 on success, else an error code.
int Mci_SendString(const char* command, char* answer, size_t answerSize);
// The text of an error code.
const char* Mci_ErrorText(int code);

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
void Mci_Reset();
// What a game opened and sent goes (the devices, the aliases and the log); a test's scripted answers stay.
void Mci_ResetPass();
// Test seam: answers `command` with `answer` and `error` from now on.
void Mci_TestSeam_Answer(const std::string& command, const std::string& answer, int error = kMciOk);
