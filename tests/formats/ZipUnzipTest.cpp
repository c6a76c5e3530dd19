// zip_unzip: entries written into the save area, folders and unsafe names skipped, sizes bounded.
#include "FileBuiltinsTestSupport.h"

#include <zip.h>

#include "runner/formats/ZipExtract.h"

namespace {

using ZipUnzip = FileBuiltinsTest;

// Builds an archive file with libzip: each entry a name and its bytes (an empty text makes a folder entry).
void MakeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip);
    for (const auto& [name, bytes] : entries) {
        if (bytes.empty()) {
            zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        char* copy = static_cast<char*>(malloc(bytes.size()));
        memcpy(copy, bytes.data(), bytes.size());
        zip_source_t* source = zip_source_buffer(zip, copy, bytes.size(), 1);
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE), 0) << name;
    }
    ASSERT_EQ(zip_close(zip), 0);
}

TEST_F(ZipUnzip, EntriesLandInTheFolderAndNamesThatClimbOutAreSkipped)
{
    MakeArchive(game_ + "/pack.zip", {{"levels/", ""},
                                      {"levels/one.txt", "1"},
                                      {"top.txt", "top"},
                                      {"../x", "escape"},
                                      {"/x", "escape"},
                                      {"a/../../x", "escape"},
                                      {"C:\\x", "escape"}});
    EXPECT_EQ(Call(F_ZipUnzip, {"pack.zip", "unpacked"}).real(), 7);
    EXPECT_EQ(Get(save_ + "/unpacked/levels/one.txt"), "1");
    EXPECT_EQ(Get(save_ + "/unpacked/top.txt"), "top");
    EXPECT_EQ(Get(save_ + "/x"), "<missing>");
    EXPECT_EQ(Get(save_ + "/unpacked/x"), "<missing>");
    EXPECT_FALSE(std::filesystem::exists(root_ + "/xdg/x"));
    std::string printed = Printed();
    for (const char* name : {"../x", "/x", "a/../../x", "C:\\x"})
        EXPECT_NE(printed.find(std::string("skipped entry whose name leaves the folder: ") + name), std::string::npos) << name;

    // The save area's root is a destination too.
    EXPECT_EQ(Call(F_ZipUnzip, {"pack.zip", ""}).real(), 7);
    EXPECT_EQ(Get(save_ + "/top.txt"), "top");
}

TEST_F(ZipUnzip, MissingAndBrokenArchivesGiveZero)
{
    EXPECT_EQ(Call(F_ZipUnzip, {"none.zip", "out"}).real(), 0);
    EXPECT_NE(Printed().find("Unable to open none.zip for decompression"), std::string::npos);
    Put(save_ + "/broken.zip", "PK\x03\x04 not really");
    EXPECT_EQ(Call(F_ZipUnzip, {"broken.zip", "out"}).real(), 0);
}

TEST_F(ZipUnzip, AStatedSizeIsAClaimThatReadingChecks)
{
    // One stored entry of ten bytes whose central directory claims another size: past the bound it is not
    // read at all; below it, the read comes up short and nothing is written.
    MakeArchive(root_ + "/big.zip", {{"big.bin", "0123456789"}});
    std::string original = Get(root_ + "/big.zip");
    struct Case {
        uint32_t claimed;
        const char* printed;
    };
    const Case cases[] = {{uint32_t(ZIP_MAX_ENTRY_SIZE + 1), "skipped entry larger than"},
                          {200u << 20, "UNZIP: Failed to write compressed file entry :o"}};
    for (const Case& c : cases) {
        std::string bytes = original;
        size_t central = bytes.find("PK\x01\x02");
        ASSERT_NE(central, std::string::npos);
        memcpy(&bytes[central + 24], &c.claimed, 4); // uncompressed size
        int32_t count = Zip_ExtractAll(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "big.zip", "out");
        EXPECT_EQ(count, 1);
        EXPECT_NE(Printed().find(c.printed), std::string::npos) << c.claimed;
        EXPECT_EQ(Get(save_ + "/out/big.bin"), "<missing>");
    }
}

} // namespace
