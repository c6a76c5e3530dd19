// The data-file writer lays out FORM, chunk headers, the string table and record offsets exactly.
#include "tools/datafile/DataFileWriter.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {
// Builds small data files in memory and reads words back at computed positions, so that a shift in
// the layout shows as a wrong number. This helper joins four bytes, lowest first; the top one is
// widened to unsigned before its shift, as a set high bit would not fit an int. The tests go from
// chunk headers to string offsets to record lists.
uint32_t u32At(const std::vector<uint8_t>& d, size_t pos)
{
    return d[pos] | d[pos + 1] << 8 | d[pos + 2] << 16 | uint32_t(d[pos + 3]) << 24;
}
}

TEST(DataFileWriter, FormLengthCoversEveryChunk)
{
    datafile::DataFileWriter w;
    w.chunk("GEN8").u32(7);
    w.chunk("OPTN");
    auto data = w.build();
    // FORM header 8, GEN8 header 8 plus one word 4, and an empty OPTN 8. No string was used, so no
    // STRG chunk is added.
    ASSERT_EQ(data.size(), 8u + 12u + 8u);
    EXPECT_EQ(std::memcmp(data.data(), "FORM", 4), 0);
    EXPECT_EQ(u32At(data, 4), data.size() - 8);
    EXPECT_EQ(std::memcmp(&data[8], "GEN8", 4), 0);
    EXPECT_EQ(u32At(data, 12), 4u);
    EXPECT_EQ(u32At(data, 16), 7u);
    EXPECT_EQ(std::memcmp(&data[20], "OPTN", 4), 0);
    EXPECT_EQ(u32At(data, 24), 0u);
}

TEST(DataFileWriter, StringOffsetsPointAtTextInStrg)
{
    datafile::DataFileWriter w;
    w.chunk("GEN8").string("hello").string("world").string("hello");
    auto data = w.build();
    uint32_t a = u32At(data, 16), b = u32At(data, 20), c = u32At(data, 24);
    EXPECT_EQ(a, c); // one copy per distinct text
    EXPECT_STREQ(reinterpret_cast<const char*>(&data[a]), "hello");
    EXPECT_STREQ(reinterpret_cast<const char*>(&data[b]), "world");
    EXPECT_EQ(u32At(data, a - 4), 5u); // the length word before the text
    // The body of GEN8 starts at 16 and its three offsets end at 28, where STRG follows; its count
    // at 36 is 2 for three uses.
    EXPECT_EQ(std::memcmp(&data[28], "STRG", 4), 0);
    EXPECT_EQ(u32At(data, 36), 2u);
}

TEST(DataFileWriter, RecordListOffsetsAreAbsolute)
{
    datafile::DataFileWriter w;
    w.chunk("GEN8").u32(1);
    auto& objt = w.chunk("OBJT");
    auto list = objt.recordList(2);
    // A record's offset is taken at the current end of the chunk, so the mark must come right
    // before that record's data.
    objt.markRecord(list, 0);
    objt.u32(0xAAAA);
    objt.markRecord(list, 1);
    objt.u32(0xBBBB);
    auto data = w.build();
    // The list starts at 28 with its count, followed by one offset per record, measured from the
    // start of the file.
    size_t body = 8 + 12 + 8;
    EXPECT_EQ(u32At(data, body), 2u);
    EXPECT_EQ(u32At(data, u32At(data, body + 4)), 0xAAAAu);
    EXPECT_EQ(u32At(data, u32At(data, body + 8)), 0xBBBBu);
}
