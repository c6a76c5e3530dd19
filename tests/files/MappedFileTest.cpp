// A mapped file handed from one holder to another: the bytes go with it, the holder it leaves is empty, and
// a holder assigned over lets its own mapping go first. Pages given back leave the process's resident set and
// read the same when read again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "runner/files/MappedFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

std::string Bytes(const MappedFile& file)
{
    return std::string(reinterpret_cast<const char*>(file.data()), file.size());
}

TEST(MappedFileMove, TheMappingChangesHandsAndTheOldHolderIsEmpty)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_mapped_XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    std::ofstream(root / "a.win") << "FIRST";
    std::ofstream(root / "b.win") << "SECOND!";

    MappedFile first;
    ASSERT_TRUE(first.Open((root / "a.win").string()));
    MappedFile moved(std::move(first));
    EXPECT_EQ(Bytes(moved), "FIRST");
    EXPECT_EQ(first.data(), nullptr);
    EXPECT_EQ(first.size(), 0u);

    MappedFile second;
    ASSERT_TRUE(second.Open((root / "b.win").string()));
    moved = std::move(second); // the first file's mapping goes, the second's takes its place
    EXPECT_EQ(Bytes(moved), "SECOND!");
    EXPECT_EQ(second.data(), nullptr);

    moved = MappedFile{}; // assigned an empty holder: nothing mapped any more
    EXPECT_EQ(moved.data(), nullptr);
    EXPECT_EQ(moved.size(), 0u);
    std::filesystem::remove_all(root);
}

// The resident kilobytes of the mapping that holds `at`, from the process's own map.
long ResidentKb(const void* at)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    const auto address = reinterpret_cast<uintptr_t>(at);
    while (std::getline(smaps, line)) {
        unsigned long begin = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2 && line.find(' ') != std::string::npos &&
            line[0] != 'R') {
            inside = address >= begin && address < end;
            continue;
        }
        if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    return -1;
}

TEST(MappedFileResident, PagesGivenBackReadTheSameWhenReadAgain)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_mapped_XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    std::string contents(64 * 4096, '\0');
    uint32_t seed = 7;
    for (char& c : contents) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    std::ofstream(root / "data.win", std::ios::binary) << contents;

    MappedFile file;
    ASSERT_TRUE(file.Open((root / "data.win").string()));
    EXPECT_EQ(Bytes(file), contents);
    EXPECT_GT(ResidentKb(file.data()), 0);
    file.DropResident();
    EXPECT_EQ(ResidentKb(file.data()), 0) << "every page given back";
    EXPECT_EQ(Bytes(file), contents) << "read again from the file";
    EXPECT_GT(ResidentKb(file.data()), 0);
    file = MappedFile{};
    std::filesystem::remove_all(root);
}

} // namespace
