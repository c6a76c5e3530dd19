// Range operations: copies, fill, resize, Base64, digests, and save and load through the save area.
#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/ds/buffer/BufferTestSupport.h"

namespace {

using BufferRange = BufferTest;

// Checks operations that work on a stretch of bytes at once, mostly on buffer objects made
// directly and not through the table. Each test puts known bytes into a buffer, runs one operation
// and compares the complete contents, so bytes changed outside the range show up too. The same
// request ends differently by type: a grow buffer becomes larger, a fixed one cuts the data off
// and a wrap one continues at its start. File tests place and inspect files through the two
// helpers below, independently of Save and Load. In kTen each value equals its offset, so an
// expected list shows directly which source bytes arrived.
const uint8_t kTen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty text, so the
// comparison with the expected contents fails.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are on file before a
// following Load. An existing file is replaced.
void PutFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(BufferRange, CopyIntoEachDestinationType)
{
    Buffer_Standard source(10, BUFFER_FIXED, 1);
    memcpy(source.data, kTen, 10);

    Buffer_Standard grow(4, BUFFER_GROW, 1);
    // A copy enlarges the buffer to exactly what it needs, 2 + 10 = 12, whereas a stream write
    // doubles the size.
    source.Copy(0, 10, &grow, 2);
    EXPECT_EQ(grow.size, 12);
    EXPECT_EQ(grow.usedSize, 12);
    EXPECT_EQ(Bytes(grow), (std::vector<uint8_t>{0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    Buffer_Standard fixed(4, BUFFER_FIXED, 1);
    // Only 4 - 2 = 2 bytes fit, so just 0 and 1 arrive and the size stays 4.
    source.Copy(0, 10, &fixed, 2);
    EXPECT_EQ(Bytes(fixed), (std::vector<uint8_t>{0, 0, 0, 1}));
    source.Copy(0, 10, &fixed, 4); // at the end: nothing
    EXPECT_EQ(Buffer_CopyMemory(&fixed, kTen, 10, 0, 1, 4, false, false, false), -1);

    Buffer_Standard wrap(6, BUFFER_WRAP, 1);
    // Bytes 5 and 6 go to offsets 4 and 5, then 7 and 8 to offsets 0 and 1.
    source.Copy(5, 4, &wrap, 4);
    EXPECT_EQ(Bytes(wrap), (std::vector<uint8_t>{7, 8, 0, 0, 5, 6}));

    // A wrap source read past its end continues at its start.
    Buffer_Standard ring(4, BUFFER_WRAP, 1);
    memcpy(ring.data, kTen + 1, 4); // 1 2 3 4
    Buffer_Standard out(6, BUFFER_FIXED, 1);
    // The count may exceed the size of the source: 6 bytes from offset 2 go round the 4-byte ring
    // and pass offset 2 a second time.
    ring.Copy(2, 6, &out, 0);
    EXPECT_EQ(Bytes(out), (std::vector<uint8_t>{3, 4, 1, 2, 3, 4}));
}

TEST_F(BufferRange, CopyClampsTheSourceAndRefusesMissingSides)
{
    Buffer_Standard source(4, BUFFER_FIXED, 1);
    memcpy(source.data, kTen + 5, 4); // 5 6 7 8
    Buffer_Standard dst(4, BUFFER_FIXED, 1);
    source.Copy(-3, 2, &dst, 0);      // offset 0
    // Offset 99 is pulled back to 3, which leaves one byte of the four requested, the 8.
    source.Copy(99, 4, &dst, 2);      // offset becomes the last byte
    EXPECT_EQ(Bytes(dst), (std::vector<uint8_t>{5, 6, 8, 0}));
    EXPECT_EQ(Buffer_CopyMemory(nullptr, kTen, 10, 0, 1, 0, true, false, false), -1);
    EXPECT_EQ(Buffer_CopyMemory(&dst, nullptr, 10, 0, 1, 0, true, false, false), -1);
    // A source of size 0 is refused in the same way as a null side.
    EXPECT_EQ(Buffer_CopyMemory(&dst, kTen, 0, 0, 1, 0, true, false, false), -1);

    uint8_t memory[3] = {};
    // The count -1 takes the rest of the source, 6 7 8. They land at 1, 2 and, wrapped, 0; the
    // answer is the offset after the last byte, 1.
    EXPECT_EQ(Buffer_CopyMemoryToRaw(memory, 3, source.data, 4, 1, -1, 1, true, false), 1);
    EXPECT_EQ(std::vector<uint8_t>(memory, memory + 3), (std::vector<uint8_t>{8, 6, 7}));
    // Without wrapping, a start at offset 3 of a 3-byte block leaves no room, which is -1.
    EXPECT_EQ(Buffer_CopyMemoryToRaw(memory, 3, source.data, 4, 0, 1, 3, false, false), -1);
}

TEST_F(BufferRange, CopyFromItselfIntoAGrowingBufferKeepsTheSource)
{
    Buffer_Standard b(4, BUFFER_GROW, 1);
    memcpy(b.data, kTen + 1, 4);
    // The destination must grow from 4 to 8 while the source pointer refers to its old block. The
    // old bytes have to stay readable until they are copied, even if growing moves the data.
    EXPECT_EQ(Buffer_CopyMemory(&b, b.data, b.size, 0, 4, 4, true, false, false), 8);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST_F(BufferRange, FillOnTheAlignmentGridAndAtAStride)
{
    ScriptValue seven = Value_MakeReal(7);
    Buffer_Standard b(10, BUFFER_FIXED, 4);
    memset(b.data, 0xEE, 10);
    // With stride 0 the copies go to the alignment grid, here 0, 4 and 8. The last argument
    // decides about the gaps: true clears them, false leaves them as they were.
    b.Fill(0, -1, BUFFER_U8, &seven, 0, true);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{7, 0, 0, 0, 7, 0, 0, 0, 7, 0}));

    memset(b.data, 0xEE, 10);
    // The range covers offsets 1 to 7. Its only grid point is 4, as the grid counts from the start
    // of the buffer and not from the range; the gaps are cleared only inside the range.
    b.Fill(1, 7, BUFFER_U8, &seven, 0, true);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{0xEE, 0, 0, 0, 7, 0, 0, 0, 0xEE, 0xEE}));

    memset(b.data, 0xEE, 10);
    b.Fill(1, 7, BUFFER_U8, &seven, 0, false);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 7, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));

    // A stride of 3 with a u16: copies at 0, 3, 6; the last byte cannot take a copy.
    Buffer_Standard s(10, BUFFER_FIXED, 1);
    ScriptValue word = Value_MakeReal(0x0201);
    memset(s.data, 0xEE, 10);
    s.Fill(0, -1, BUFFER_U16, &word, 3, false);
    EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{1, 2, 0xEE, 1, 2, 0xEE, 1, 2, 0xEE, 0xEE}));

    // A value longer than the range, an empty text and a type without bytes all end at once.
    Buffer_Standard small(3, BUFFER_FIXED, 1);
    ScriptValue d = Value_MakeReal(1.0);
    small.Fill(0, -1, BUFFER_F64, &d, 0, false);
    TestValue empty("");
    // A value without bytes would never move the fill forward, so it has to stop instead of
    // looping.
    small.Fill(0, -1, BUFFER_TEXT, &empty.v, 0, true);
    small.Fill(0, -1, BUFFER_F16, &d, 0, true);
    EXPECT_EQ(Bytes(small), (std::vector<uint8_t>{0, 0, 0}));
}

TEST_F(BufferRange, FillWrapsOnAWrapBuffer)
{
    Buffer_Standard b(6, BUFFER_WRAP, 1);
    ScriptValue word = Value_MakeReal(0x0201);
    // The bytes 1 2 1 2 go to offsets 5, 0, 1 and 2; the first word is itself split across the
    // end.
    b.Fill(5, 4, BUFFER_U16, &word, 0, true);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{2, 1, 2, 0, 0, 1}));
}

TEST_F(BufferRange, ResizeKeepsThePrefixAndResetsAnOutsidePosition)
{
    Buffer_Standard b(10, BUFFER_FIXED, 1);
    memcpy(b.data, kTen, 10);
    b.Seek(0, 8);
    // Position 8 lies outside the new size 6 and goes back to 0, not to the new end.
    EXPECT_EQ(b.Resize(6), 6);
    EXPECT_EQ(b.position, 0);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5}));
    b.Resize(8);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 0, 0}));
    // A negative size is ignored and the buffer stays at 8.
    b.Resize(-1);
    EXPECT_EQ(b.size, 8);
}

TEST_F(BufferRange, Base64OfKnownContents)
{
    Buffer_Standard b(3, BUFFER_FIXED, 1);
    memcpy(b.data, "Man", 3);
    struct Case {
        int32_t offset, count;
        // The count is cut to what is left: 9 bytes from offset 2 are just the "n". Two bytes end
        // in one padding sign, one byte in two.
        const char* text;
    } cases[] = {{0, -1, "TWFu"}, {0, 2, "TWE="}, {2, 9, "bg=="}, {1, 0, ""}};
    for (const Case& c : cases) {
        TestValue out;
        b.Base64Encode(&out.v, c.offset, c.count);
        EXPECT_STREQ(out.text(), c.text) << c.offset << " " << c.count;
    }

    Buffer_Standard decoded; // an empty grow buffer takes the whole block
    EXPECT_EQ(decoded.Base64Decode("TWFu", 0, -1), 1);
    EXPECT_EQ(Bytes(decoded), (std::vector<uint8_t>{'M', 'a', 'n', 0, 0, 0, 0}));
    EXPECT_EQ(decoded.Base64Decode(nullptr, 0, -1), 0);

    Buffer_Standard fixed(4, BUFFER_FIXED, 1);
    memset(fixed.data, 0xEE, 4);
    // The offset is a place in the buffer. Of "abc" only two bytes fit behind it, and the bytes
    // before it stay.
    fixed.Base64Decode("YWJj", 2, -1); // cut at the end
    EXPECT_EQ(Bytes(fixed), (std::vector<uint8_t>{0xEE, 0xEE, 'a', 'b'}));
}

TEST_F(BufferRange, DigestsOfKnownContents)
{
    Buffer_Standard b(5, BUFFER_FIXED, 1);
    memcpy(b.data, "xabcx", 5);
    TestValue md5, sha1;
    // The x on both sides would change the digest if the range were off by one.
    b.MD5(&md5.v, 1, 3);
    b.SHA1(&sha1.v, 1, 3);
    EXPECT_STREQ(md5.text(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_STREQ(sha1.text(), "a9993e364706816aba3e25717850c26c9cd0d89d");

    // A range past the end of a wrap buffer is digested in wrapped order.
    Buffer_Standard ring(4, BUFFER_WRAP, 1);
    memcpy(ring.data, "cxab", 4);
    ring.MD5(&md5.v, 2, 3);
    // On a wrap buffer of size 4 the offset -2 means 2, so both digests read a and b at the end
    // and c at the start.
    ring.SHA1(&sha1.v, -2, 3);
    EXPECT_STREQ(md5.text(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_STREQ(sha1.text(), "a9993e364706816aba3e25717850c26c9cd0d89d");

    // Empty buffers: MD5 leaves the value alone, SHA-1 digests no bytes; a wrap buffer does not loop.
    Buffer_Standard empty;
    TestValue untouched;
    empty.MD5(&untouched.v, 0, -1);
    EXPECT_EQ(untouched.v.Kind(), VALUE_UNDEFINED);
    empty.SHA1(&sha1.v, 0, -1);
    EXPECT_STREQ(sha1.text(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    Buffer_Standard emptyRing(0, BUFFER_WRAP, 1);
    // With size 0 no offset can be wrapped into range and the 10 requested bytes could never be
    // used up, so this case needs its own way out.
    emptyRing.SHA1(&sha1.v, 3, 10);
    EXPECT_STREQ(sha1.text(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(BufferRange, SaveAndLoadRoundTripInTheSaveArea)
{
    Buffer_Standard b(8, BUFFER_GROW, 1);
    WriteReal(b, BUFFER_U8, 0xAB);
    memcpy(b.data + 1, "payload", 7);
    EXPECT_EQ(b.Save("slot/one.bin", 0, -1), 1); // missing folders are made
    EXPECT_EQ(FileText(savePath("slot/one.bin")), std::string("\xAB") + "payload");

    Buffer_Standard loaded;
    // A backslash separates folders just like a slash, so this names the file saved above.
    EXPECT_EQ(loaded.Load("slot\\one.bin", 0, -1, 0), 1);
    EXPECT_EQ(Bytes(loaded), Bytes(b));

    Buffer_Standard partial(4, BUFFER_FIXED, 1);
    // One byte is skipped on each side: the 0xAB in the file and byte 0 of the buffer, which keeps
    // its 0.
    EXPECT_EQ(partial.Load("slot/one.bin", 1, 3, 1), 1);
    EXPECT_EQ(Bytes(partial), (std::vector<uint8_t>{0, 'p', 'a', 'y'}));
}

TEST_F(BufferRange, SaveWritesTheWholeSizeNotOnlyTheUsedPart)
{
    Buffer_Standard b(6, BUFFER_GROW, 1);
    // A new grow buffer counts its initial size as used. Going through size 0 resets that, so one
    // written byte gives a used size of 1, and the later resize does not raise it.
    b.Resize(0);
    WriteReal(b, BUFFER_U8, 1);
    b.Resize(6);
    EXPECT_EQ(b.usedSize, 1);
    EXPECT_EQ(b.Save("whole", 0, -1), 1);
    EXPECT_EQ(FileText(savePath("whole")).size(), 6u);
}

TEST_F(BufferRange, LoadLooksInTheSaveAreaThenTheProgramFolder)
{
    PutFile(bundlePath("data.bin"), "bundle");
    Buffer_Standard b;
    EXPECT_EQ(b.Load("data.bin", 0, -1, 0), 1);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{'b', 'u', 'n', 'd', 'l', 'e'}));
    // The same name now exists in both places, and the save area wins.
    PutFile(savePath("data.bin"), "save");
    Buffer_Standard c;
    EXPECT_EQ(c.Load("data.bin", 0, -1, 0), 1);
    EXPECT_EQ(Bytes(c), (std::vector<uint8_t>{'s', 'a', 'v', 'e'}));

    PutFile(savePath("empty"), "");
    Buffer_Standard e;
    // An empty file is a successful load that leaves size 0; only the missing file answers 0.
    EXPECT_EQ(e.Load("empty", 0, -1, 0), 1);
    EXPECT_EQ(e.size, 0);
    EXPECT_EQ(e.Load("missing", 0, -1, 0), 0);
}

TEST_F(BufferRange, NamesOutsideTheSaveAreaAreRefused)
{
    // The file really exists, so a load that left the save area would succeed and show up in the
    // buffer. Its unchanged text shows that no save reached it either.
    PutFile(root_ / "outside", "secret");
    Buffer_Standard b(4, BUFFER_FIXED, 1);
    // The names cover steps to the parent with both separators, at the front and in the middle,
    // rooted paths, a drive and no name at all.
    for (const char* name : {"../outside", "a/../../outside", "..\\outside", "/etc/passwd", "\\x", "C:\\x", ""}) {
        EXPECT_EQ(b.Load(name, 0, -1, 0), 0) << name;
        EXPECT_EQ(b.Save(name, 0, -1), 0) << name;
    }
    EXPECT_EQ(b.Load("https://example.com/x", 0, -1, 0), 0);
    EXPECT_EQ(b.Load("http://example.com/x", 0, -1, 0), 0);
    EXPECT_EQ(FileText(root_ / "outside"), "secret");
    EXPECT_EQ(Bytes(b), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(b.Save("..name..", 0, -1), 1); // dots inside a name are fine
}

} // namespace
