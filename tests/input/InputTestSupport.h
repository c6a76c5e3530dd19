// Fixture of the input tests: a fresh pass, input started, SDL events injected through the window procedure.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <initializer_list>
#include <string>

#include "platform/window/Window.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Constants.h"
#include "runner/core/ValueConversion.h"
#include "runner/instance/AsyncPass.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/Wiring.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/input/Gamepad.h"
#include "runner/input/InputState.h"
#include "runner/input/Input.h"
#include "runner/input/InputBuiltins.h"
#include "runner/input/InputGraphics.h"

// Brings up SDL video, the runner's tables and input afresh for each test, and takes input and
// video down afterwards. Key, Text, Button and Move only queue SDL events; the input state sees
// nothing until Step pumps the window's messages, copies the pointer records and updates input, in
// that order. Call and CallText then find a built-in by name and run it, so a typical test queues
// events, steps, and checks what the built-ins report.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Runner_ResetPassTables();
        Runner_ResetStartUpTables();
        Code_Constant_Init();
        InitInputFunctions();
        InitGamepadFunctions();
        Runner_WireUpCalls();
        IO_Init(Runner_OptionsIni()); // "options.ini", when a test opened one, as the start-up passes it
        // SDL's event queue is shared by the whole process, so anything still waiting in it would
        // otherwise arrive in the test's first Step.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        IO_Update(); // the run's first update copies the frame state over the live state
    }

    void TearDown() override
    {
        IO_End();
        Async_ResetRequests();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // One step: the window's messages, the pointer snapshot of the main loop, the input update.
    static void Step()
    {
        Window_PumpEvents();
        IO_CopyPointerRecords();
        IO_Update();
    }

    static void Key(SDL_Scancode code, bool down, bool repeat = false)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = code;
        // SDL_PushEvent gives 0 for a filtered event and a negative number on failure, so only 1
        // means the event was queued.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    static void Text(const char* utf8)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Text longer than the event's fixed array is cut to fit, with its terminator kept.
        SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    static void Button(int sdlButton, bool down, int x, int y)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = Uint8(sdlButton);
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    static void Move(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    // Calls a registered built-in with real arguments; the result as a real (strings through CallText).
    static double Call(const char* name, std::initializer_list<double> args = {})
    {
        ScriptValue result = Invoke(name, args);
        // A result of another kind becomes -12345, which no check for 0 or 1 can mistake for an
        // answer.
        double v = result.Kind() == VALUE_REAL ? result.real : -12345.0;
        Value_Free(&result);
        return v;
    }

    static std::string CallText(const char* name, std::initializer_list<double> args = {})
    {
        ScriptValue result = Invoke(name, args);
        const char* text = result.Kind() == VALUE_STRING ? Value_GetStringText(&result) : nullptr;
        // The text is copied before Value_Free, because the pointer belongs to the result being
        // released.
        std::string out = text ? text : "<not a string>";
        Value_Free(&result);
        return out;
    }

private:
    static ScriptValue Invoke(const char* name, std::initializer_list<double> args)
    {
        int32_t number = -1;
        BuiltinFunction function = nullptr;
        ScriptValue result = Value_MakeUndefined();
        if (!Code_Function_Find(name, &number) || !Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr)) {
            // ADD_FAILURE records the failure and carries on, as a fatal assertion cannot be used
            // in a function that returns a value. The undefined result then reads as -12345 in
            // Call and "<not a string>" in CallText.
            ADD_FAILURE() << name << " is not registered";
            return result;
        }
        ScriptValue values[8];
        int argc = 0;
        for (double a : args) values[argc++] = Value_MakeReal(a);
        function(result, nullptr, nullptr, argc, values);
        return result;
    }
};
