// The media control string interface, kept in memory: the "cdaudio" device of a machine without a drive
// and the "MediaFile%d" aliases, with answers a test can script. It runs no program and opens no device.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/mci/MciState.h"

constexpr int kMciUnknownCommand = 261;
constexpr int kMciNoDevice = 263;

// Sends one command; the answer (cut to answerSize - 1 characters) goes into `answer` when it is not null.
// 0 on success, else an error code.
int Mci_SendString(const char* command, char* answer, size_t answerSize);
// The text of an error code.
const char* Mci_ErrorText(int code);

void Mci_Reset();
// What a game opened and sent goes (the devices, the aliases and the log); a test's scripted answers stay.
void Mci_ResetPass();
// Test seam: answers `command` with `answer` and `error` from now on.
void Mci_TestSeam_Answer(const std::string& command, const std::string& answer, int error = kMciOk);
