// Test support for the file family: a temporary program folder, save area and working folder, the
// data-structure tables emptied, the JSON slot of the data structures wired, errors and console collected.
#pragma once
#include "tests/ds/DSTestSupport.h"
#include "tests/files/FilesTestSupport.h"

#include "runner/ds/DSState.h"
#include "runner/files/MachineId.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/formats/JsonConvert.h"

class FileBuiltinsTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        DS_Reset();
        Formats_Reset();
        Put(root_ + "/machine-id", "test-machine-0001\n");
        idFile_ = root_ + "/machine-id";
        MachineId_SetFileTestSeam(idFile_.c_str());
        errors_ = std::make_unique<ErrorCapture>();
    }
    void TearDown() override
    {
        errors_.reset();
        MachineId_SetFileTestSeam(nullptr);
        Formats_Reset();
        DS_Reset();
        FilesTest::TearDown();
    }
    // What the console and the error reports printed since the last call; the next error shows again.
    std::string Printed()
    {
        std::string text = errors_->text();
        errors_->reset();
        return text;
    }

    std::string idFile_;
    std::unique_ptr<ErrorCapture> errors_;
};
