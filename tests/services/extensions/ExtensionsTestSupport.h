// Test support for library calls and extension packages: a temporary program folder holding the test
// library, console lines and error reports collected, the external_* built-ins called by name.
#pragma once
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "runner/core/BuiltinRegistry.h"
#include "runner/services/extensions/DllBuiltins.h"
#include "runner/services/extensions/DllFunctions.h"
#include "runner/services/extensions/ExtensionPackages.h"
#include "tests/ds/DSTestSupport.h"
#include "tests/files/FilesTestSupport.h"

// Gives the extension tests a program folder with its own copy of the test library, empty
// extension tables and freshly registered library built-ins. SetUp relies on FilesTest having made
// the folder first. Tests call built-ins through Run and read messages through Printed, which also
// clears them, so each check sees only new text.
class ExtensionsTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        errors_ = std::make_unique<ErrorCapture>();
        library_ = game_ + "/testlibrary.so";
        std::filesystem::copy_file(std::string(VEXA_TEST_LIBRARY_DIR) + "/testlibrary.so", library_);
        Extensions_ResetPass();
        Code_Function_Free();
        DllBuiltins_Register();
    }
    void TearDown() override
    {
        Extensions_ResetPass();
        Code_Function_Free();
        errors_.reset();
        FilesTest::TearDown();
    }
    static Val Run(const char* name, std::initializer_list<Val> args = {})
    {
        int32_t number = -1;
        BuiltinFunction function = nullptr;
        // Goes from the name to its number and then to the function. A name that is not registered
        // fails the test and gives an empty value instead of calling a null pointer.
        if (!Code_Function_Find(name, &number) || !Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr)) {
            ADD_FAILURE() << name << " is not registered";
            return Val();
        }
        return Call(function, args);
    }
    // What the console and the error reports printed since the last call.
    std::string Printed()
    {
        std::string text = errors_->text();
        errors_->reset();
        return text;
    }
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        // Continues after each match, so overlapping matches are not counted twice.
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }
    bool LibraryLoaded() const
    {
        // RTLD_NOLOAD gives a handle only if the library is already loaded. That handle adds a
        // reference, which must be closed again or the check itself would keep the library loaded.
        void* handle = dlopen(library_.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle) dlclose(handle);
        return handle != nullptr;
    }

    std::unique_ptr<ErrorCapture> errors_;
    std::string library_;
};
