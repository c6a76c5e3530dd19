// Test support: runs runtime errors as "end this game" and collects what the console printed.
#pragma once
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"

#include <string>

class ErrorCapture {
public:
    ErrorCapture()
    {
        g_Process.returnToCallerGame = true; // the reporter returns instead of ending the process
        g_Core.errorDisplay = {};
        g_Process.showErrors = true;
        g_Process.headless = true;
        Console_SetListenerTestSeam([](const char* text, void* self) { static_cast<ErrorCapture*>(self)->text_ += text; },
                            this);
    }
    ~ErrorCapture()
    {
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_Process.returnToCallerGame = false;
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        g_Core.pendingRoom = ROOM_NONE;
    }
    const std::string& text() const { return text_; }
    // Forgets what was printed and lets the next error be shown (the last one marked the game as ending).
    void reset()
    {
        text_.clear();
        g_Core.errorDisplay.ending = false;
    }

private:
    std::string text_;
};
