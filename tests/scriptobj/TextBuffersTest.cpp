// Text buffers: the replace buffer past its first 32,768 bytes, matches at a position.
#include "runner/scriptobj/TextBuffers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextBuffersTest, ReplaceBufferGrowsPastItsInitialSize)
{
    JS_ReplaceBuffer r;
    r.Init();
    std::string chunk(1000, 'x'), expected;
    // 40 appends of 1,000 bytes make 40,000, so the buffer has to grow at the 33rd, and the final
    // comparison shows that the earlier text was carried over.
    for (int i = 0; i < 40; ++i) {
        r.Append(chunk.c_str());
        expected += chunk;
    }
    r.AppendChar('!');
    expected += '!';
    EXPECT_GT(r.capacity, JS_ReplaceBuffer::kInitialSize);
    EXPECT_EQ(std::string(r.buffer), expected);
}

TEST(TextBuffersTest, MatchAt)
{
    JS_MatchRecord* m = JS_StringMatchAt("hello", 1, "ell");
    ASSERT_NE(m, nullptr);
    // The end is one past the match: start 1 plus three bytes.
    EXPECT_EQ(m->end, 4u);
    delete m;
    EXPECT_EQ(JS_StringMatchAt("hello", 3, "lol"), nullptr);
    // Even an empty pattern fails beyond the text's five bytes.
    EXPECT_EQ(JS_StringMatchAt("hello", 9, ""), nullptr);
}

} // namespace
