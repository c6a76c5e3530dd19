// The window, clipboard and process built-ins: the clipboard's UTF-8 round trip and emptying, the window
// handle as a stable handle rather than an address, and the priority levels, none of them real-time.
#include "tests/shell/builtins/ShellBuiltinTestSupport.h"

#include "platform/window/Window.h"
#include "runner/shell/builtins/MiscBuiltins.h"

#include <SDL.h>
#include <sched.h>

namespace {

class WindowBuiltins : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Code_Function_Free();
        InitMiscFunctions();
    }
    void TearDown() override
    {
        Process_SetNiceTestSeam(nullptr);
        Code_Function_Free();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static Result Call(const char* name, std::initializer_list<ScriptValue> args) { return CallOn(nullptr, name, args); }
};

TEST_F(WindowBuiltins, ClipboardKeepsUtf8TextAndEmpties)
{
    const char* text = "Grüße, 世界 — ☃";
    Call("clipboard_set_text", {Str(text)});
    EXPECT_EQ(Call("clipboard_has_text", {}).real(), 1);
    EXPECT_EQ(Call("clipboard_get_text", {}).text(), text);

    // No text: answers 0 and leaves the clipboard as it was.
    EXPECT_EQ(Call("clipboard_set_text", {Undef()}).real(), 0);
    EXPECT_EQ(Call("clipboard_get_text", {}).text(), text);

    EXPECT_EQ(Call("clipboard_set_text", {Str("")}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Call("clipboard_has_text", {}).real(), 0);
    EXPECT_EQ(Call("clipboard_get_text", {}).text(), "");
}

TEST_F(WindowBuiltins, WindowHandleIsOneHandleNotAnAddress)
{
    g_Window.handle = SDL_CreateWindow("", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(g_Window.handle, nullptr) << SDL_GetError();
    Result first = Call("window_handle", {});
    Result second = Call("window_handle", {});
    ASSERT_EQ(first.kind(), VALUE_PTR);
    EXPECT_EQ(first.value().ptr, second.value().ptr);
    EXPECT_EQ(reinterpret_cast<intptr_t>(first.value().ptr), intptr_t(SDL_GetWindowID(g_Window.handle)));
    EXPECT_NE(first.value().ptr, static_cast<void*>(g_Window.handle));
    Window_Destroy();
    EXPECT_EQ(Call("window_handle", {}).value().ptr, nullptr);
}

std::vector<int> g_niceAsked;

TEST_F(WindowBuiltins, PriorityLevelsAskForNiceValuesOnly)
{
    Process_SetNiceTestSeam([](int nice) {
        g_niceAsked.push_back(nice);
        return 0;
    });
    const std::pair<int, int> cases[] = {{-3, 19}, {-2, 10}, {-1, 5}, {0, 0}, {1, -5}, {2, -10}, {3, -10}, {7, 0}, {-4, 0}};
    for (const auto& [level, nice] : cases) {
        g_niceAsked.clear();
        Call("set_program_priority", {Num(level)});
        EXPECT_EQ(g_niceAsked, std::vector<int>{nice}) << level;
    }
    // The real call for the highest level leaves the ordinary scheduler in place.
    Process_SetNiceTestSeam(nullptr);
    Call("set_program_priority", {Num(3)});
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
    Call("set_program_priority", {Num(0)});
}

} // namespace
