// A mapped file handed from one holder to another: the bytes go with it, the holder it leaves is empty, and
// a holder assigned over lets its own mapping go first.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "runner/files/MappedFile.h"

#include <filesystem>
#include <fstream>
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

} // namespace
