// The error display and the runtime-error report that every error of game code goes through.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/CoreState.h"
#include "runner/core/EventEpoch.h"
#include "runner/core/ProcessState.h"

// Event types the report treats apart.
constexpr int32_t EVENT_TYPE_SHADER = -1;       // a shader failed to compile
constexpr int32_t EVENT_TYPE_TIMELINE = 100000; // a timeline moment is running

// Where the running code is (`g_Core.execution`) and the error display's state (`g_Core.errorDisplay`) are the
// core's record's (CoreState.h).

// Builds the report (heading, position, call stack) and shows it unless an error is already ending the game.
void Error_ReportRuntime(const char* message, bool fatal);
// Builds the report text alone (tests and the debugger link use it).
std::string Error_BuildReport(const char* message, bool fatal);
// Shows, keeps and logs an error text; with abort (or the abort-on-every-error option) ends the game.
int Error_Show(const char* text, bool abort);
// The error dialog: leaves full screen, prepares the text, keeps it in the error form and asks the
// window's dialog (g_CoreUpCalls); true when the user chose "Abort" (false without a dialog).
bool Error_ShowDialog(const char* text, bool mayContinue);
// The dialog's form of a text: an underscore line, then each line ended by "\r\n", tabs as seven blanks.
std::string Error_FormatDialogText(const char* text);

// Makes the error form once at start-up.
void Error_CreateForm();

// A topmost OK box with the game's name as caption; head-less runs only log the text.
int Error_MessageBox(const char* text);
// The text on the console, and in the box above when one can be shown (not head-less, a box to show it in).
void Error_Say(const char* text);
// A topmost OK box with the caption, through the display's box (which answers at once head-less); false when
// there is none. Nothing else is done first (for the ends that cannot wait: a stack overflow, memory run out).
bool Error_ShowBox(const char* text, const char* caption);
// A topmost Yes/No box with the game's name as caption; true for Yes. Head-less runs (and runs without a
// window's dialogs) log the text and answer `unasked`.
bool Error_Question(const char* text, bool unasked);
void Error_SetGameName(const char* name);
