// Byte streams: encodings, growth, hexadecimal text, borrowing, reads past the end, inflation.
#include <gtest/gtest.h>
#include <zlib.h>

#include "runner/formats/Stream.h"

#include <cstring>

namespace {

// Writes values into CStream objects and reads them back directly, through hex text, through a
// borrowed buffer and through zlib. One position serves both reading and writing, so a test moves
// it back before reading what it wrote. Text from ConvertToHex and ReadString belongs to the
// caller, who frees it with delete[], while a stream from ZDecompressStream goes to
// CStream_Delete.
TEST(Stream, EncodingsAndHexText)
{
    CStream s;
    s.WriteInteger(1);
    s.WriteReal(1.0);
    s.WriteString("ab");
    char* hex = nullptr;
    EXPECT_EQ(s.ConvertToHex(&hex), 18);
    EXPECT_STREQ(hex, "01000000000000000000F03F020000006162");
    CStream back;
    std::string lower = hex;
    for (char& c : lower) c = char(tolower(c));
    back.ConvertFromHex(lower.c_str());
    delete[] hex;
    EXPECT_EQ(back.GetSize(), 18);
    EXPECT_EQ(back.GetPosition(), 0);
    EXPECT_EQ(back.ReadInteger(), 1);
    EXPECT_EQ(back.ReadReal(), 1.0);
    char* text = nullptr;
    EXPECT_EQ(back.ReadString(&text), 2);
    EXPECT_STREQ(text, "ab");
    delete[] text;
    // Past the end: zeros and no text, the position kept.
    EXPECT_EQ(back.ReadInteger(), 0);
    EXPECT_EQ(back.ReadString(&text), 0);
    EXPECT_EQ(text, nullptr);
}

TEST(Stream, StringLengthBeyondTheDataReadsWhatIsThere)
{
    // A corrupt length word must not make the reader allocate for it (2 GB here).
    CStream s;
    // The length word is stored low byte first, so F0FFFF7F is 0x7FFFFFF0, yet just the two bytes
    // 61 62 follow it.
    s.ConvertFromHex("F0FFFF7F6162");
    char* text = nullptr;
    EXPECT_EQ(s.ReadString(&text), 2);
    EXPECT_STREQ(text, "ab");
    delete[] text;
    EXPECT_EQ(s.GetPosition(), s.GetSize());
}

TEST(Stream, GrowthSeekAndEmptyCases)
{
    CStream s;
    s.WriteInteger(7);
    EXPECT_EQ(s.GetSize(), 4);
    s.WriteInteger(8);
    EXPECT_EQ(s.GetSize(), 8);
    // Origin 2 counts from the end: 8 - 4 = 4, the start of the second integer.
    EXPECT_EQ(s.Seek(-4, 2), 4);
    EXPECT_EQ(s.ReadInteger(), 8);
    char* hex = nullptr;
    CStream empty;
    EXPECT_EQ(empty.ConvertToHex(&hex), 0);
    EXPECT_EQ(hex, nullptr);
    CStream odd;
    // Eleven digits make five whole bytes; the unpaired last digit is dropped.
    odd.ConvertFromHex("0A0B0C0D0E0");
    EXPECT_EQ(odd.GetSize(), 5);
}

TEST(Stream, BorrowedBufferIsNotFreedByTheBorrower)
{
    CStream owner;
    for (int i = 0; i < 4; ++i) owner.WriteInteger(i);
    owner.SetPosition(4);
    {
        CStream borrower;
        // The copy starts at the owner's position 4, so its 8 bytes are the integers 1 and 2, and
        // the owner moves on to 12.
        EXPECT_EQ(borrower.CopyFrom(&owner, 8, true), 8);
        EXPECT_TRUE(borrower.Borrowed());
        borrower.SetPosition(0);
        EXPECT_EQ(borrower.ReadInteger(), 1);
        borrower.FreeBuffer();
    }
    EXPECT_EQ(owner.GetPosition(), 12);
    owner.SetPosition(8);
    EXPECT_EQ(owner.ReadInteger(), 2);
}

TEST(Stream, CompressedBlockInflatesOrFails)
{
    std::string plain(50000, 'q');
    uLongf packedSize = compressBound(plain.size());
    std::vector<uint8_t> packed(packedSize);
    ASSERT_EQ(compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(plain.data()), plain.size()), Z_OK);
    CStream s;
    // By now compress has replaced the bound in packedSize with the real length. The unpacked size
    // is not stored, so inflation has to find it.
    s.WriteInteger(int32_t(packedSize));
    s.WriteBuffer(packed.data(), packedSize);
    s.SetPosition(0);
    CStream* out = s.ZDecompressStream();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out->GetMemory()), plain.size()), plain);
    CStream_Delete(out);

    CStream bad;
    // The length is correct, so the failure comes from the data itself.
    bad.WriteInteger(6);
    bad.WriteBuffer("garbag", 6);
    bad.SetPosition(0);
    EXPECT_EQ(bad.ZDecompressStream(), nullptr);
}

} // namespace
