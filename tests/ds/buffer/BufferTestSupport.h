// Test support for buffers: value makers, byte views and a fixture that resets the table and the save area.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runner/core/MemoryManager.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "tests/core/ValueTestSupport.h"

// A value that releases what it holds.
struct TestValue {
    ScriptValue v = Value_MakeUndefined();
    TestValue() = default;
    explicit TestValue(double d) { v = Value_MakeReal(d); }
    explicit TestValue(const char* text) { Value_InitString(&v, text); }
    ~TestValue() { Value_Free(&v); }
    TestValue(const TestValue&) = delete;
    TestValue& operator=(const TestValue&) = delete;
    const char* text() const { return Value_GetStringText(&v); }
};

inline std::vector<uint8_t> Bytes(const IBuffer& b) { return std::vector<uint8_t>(b.data, b.data + b.size); }

inline int32_t WriteReal(IBuffer& b, int32_t type, double d)
{
    ScriptValue v = Value_MakeReal(d);
    return b.Write(type, &v);
}

inline double ReadReal(IBuffer& b, int32_t type)
{
    TestValue out;
    b.Read(type, &out.v);
    return out.v.Kind() == VALUE_REAL ? out.v.real : -999.0;
}

// Each test starts with an empty table, a fresh save root and a program-folder root in a temporary folder.
class BufferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Buffer_ResetTable();
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_buffer_XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ / "save");
        std::filesystem::create_directories(root_ / "bundle");
        Files_SetFolders((root_ / "save").c_str(), (root_ / "bundle").c_str());
    }
    void TearDown() override
    {
        Buffer_ResetTable();
        Files_Reset();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path savePath(const char* name) const { return root_ / "save" / name; }
    std::filesystem::path bundlePath(const char* name) const { return root_ / "bundle" / name; }

    std::filesystem::path root_;
    ErrorCapture errors_;
};
