// A temporary game folder, save folder and working folder, with the console lines of the test collected.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runner/core/Console.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

// Gives each test its own temporary tree with game, save and working folders, points the file
// module at the first two and makes the third the current folder. Console text gathers in
// console_, which a test can clear between steps. Tear-down undoes all of this, so no state passes
// to the next test.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs this writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_files_XXXXXX").string();
        root_ = std::filesystem::path(mkdtemp(pattern.data())).string();
        game_ = root_ + "/game";
        save_ = root_ + "/xdg/Project";
        work_ = root_ + "/work";
        for (const std::string& folder : {game_, save_, work_}) std::filesystem::create_directories(folder);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(work_);
        Files_Reset();
        Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
        Console_SetListenerTestSeam([](const char* text, void* user) { static_cast<FilesTest*>(user)->console_ += text; },
                                    this);
    }
    void TearDown() override
    {
        // The listener holds a pointer to this fixture, so it is removed before the object goes
        // away.
        Console_SetListenerTestSeam(nullptr, nullptr);
        Files_Reset();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // The marker tells a file that cannot be opened from an empty one, which gives "".
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<missing>");
    }

    std::string root_, game_, save_, work_, console_;
    std::filesystem::path previous_;
};
