// Test support for the platform services: a fresh pass with temporary program and save folders, the
// family registered, errors and console lines collected, built-ins called by name.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Constants.h"
#include "runner/files/FilesState.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/input/DeviceGui.h"
#include "runner/input/VirtualButtons.h"
#include "runner/services/platform/PlatformBuiltins.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/builtins/PlatformShellBuiltins.h"
#include "tests/ds/DSTestSupport.h"
#include "tests/files/FilesTestSupport.h"

class PlatformTest : public FilesTest {
protected:
    void SetUp() override
    {
        Runner_ResetPassTables();
        FilesTest::SetUp();
        errors_ = std::make_unique<ErrorCapture>();
        Register();
        Printed(); // the registration's own label
    }
    void TearDown() override
    {
        errors_.reset();
        PlatformServices_Reset();
        Code_Function_Free();
        FilesTest::TearDown();
    }
    static void Register()
    {
        Code_Function_Free();
        InitPushFunctions();
        InitPlatformFunctions();
        InitDeviceMouseFunctions();
        AchievementCache_Load(); // as the start-up does once the save folder is known
        InitPlatformShellFunctions();
        InitVirtualKeyFunctions();
        InitWin8Functions();
    }
    static BuiltinFunction Find(const char* name)
    {
        int32_t number = -1;
        BuiltinFunction function = nullptr;
        if (!Code_Function_Find(name, &number) || !Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr))
            ADD_FAILURE() << name << " is not registered";
        return function;
    }
    // Calls as the gate would, with exactly the given arguments.
    static Val Run(const char* name, std::initializer_list<Val> args = {})
    {
        BuiltinFunction f = Find(name);
        return f ? Call(f, args) : Val();
    }
    // What the console and error reports printed since the last call.
    std::string Printed()
    {
        std::string text = errors_->text();
        errors_->reset();
        return text;
    }
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }

    std::unique_ptr<ErrorCapture> errors_;
};
