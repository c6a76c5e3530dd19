// The error display and the runtime-error report that every error of game code goes through.
#pragma once
#include <cstdint>
#include <string>

// Event types the report treats apart.
constexpr int32_t EVENT_TYPE_SHADER = -1;       // a shader failed to compile
constexpr int32_t EVENT_TYPE_TIMELINE = 100000; // a timeline moment is running

// What is running, as the report reads it; the event code keeps it current.
struct ExecutionContext {
    int32_t eventType = 0;
    int32_t eventNumber = 0;   // or the timeline moment
    int32_t objectIndex = -1;  // or the timeline index
    int32_t actionNumber = 0;
    const char* shaderName = nullptr;
    bool fragmentShader = false;
    const char* codeName = nullptr; // the running code object, when one runs
};
extern ExecutionContext g_Execution;

// Names the report asks of the instance subsystem (which installs them); defaults answer "<undefined>".
struct ErrorNameLookups {
    std::string (*eventDisplayName)(int32_t eventType, int32_t eventNumber) = nullptr;
    const char* (*objectName)(int32_t objectIndex) = nullptr;
    const char* (*timelineName)(int32_t timelineIndex) = nullptr;
};
void Error_SetNameLookups(const ErrorNameLookups& lookups);

// Settings and state of the error display.
struct ErrorDisplayState {
    bool headless = false;       // no dialogs at all
    bool showErrors = true;      // cleared by "-noerrors"
    bool abortOnEveryError = false;
    bool ending = false;         // an error ended the game: later errors are ignored
    std::string lastError;
};
extern ErrorDisplayState g_ErrorDisplay;

// Platform parts of the display, installed by the window layer; null hooks do nothing.
struct ErrorDisplayHooks {
    void (*leaveFullScreen)() = nullptr;
    bool (*showDialog)(const char* text, bool mayContinue) = nullptr; // true when the user chose "Abort"
    void (*clearInput)() = nullptr;
    void (*postQuit)() = nullptr;
    int (*messageBox)(const char* text, const char* caption) = nullptr;
};
void Error_SetDisplayHooks(const ErrorDisplayHooks& hooks);

// Builds the report (heading, position, call stack) and shows it unless an error is already ending the game.
void Error_ReportRuntime(const char* message, bool fatal);
// Builds the report text alone (tests and the debugger link use it).
std::string Error_BuildReport(const char* message, bool fatal);
// Shows, keeps and logs an error text; with abort (or the abort-on-every-error option) ends the game.
int Error_Show(const char* text, bool abort);
// A topmost OK box with the game's name as caption; head-less runs only log the text.
int Error_MessageBox(const char* text);
void Error_SetGameName(const char* name);
