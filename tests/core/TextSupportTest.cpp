// Text support: '#' line breaks and escapes, narrow copies of UTF-16, environment variables.
#include "runner/core/TextSupport.h"

#include "runner/core/MemoryManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(TextSupport, HashBecomesALineBreakUnlessEscaped)
{
    struct Case { const char* text; const char* result; int count; };
    // A backslash is an escape just when a # follows it, and is then dropped. In the fifth case
    // the first backslash is followed by another, so it stays; the second escapes the #, leaving
    // two characters.
    const Case cases[] = {
        {"a#b", "a\rb", 3},
        {"a\\#b", "a#b", 3},
        {"##", "\r\r", 2},
        {"\\##", "#\r", 2},
        {"\\\\#", "\\#", 2},
        {"a\\b", "a\\b", 3},
        {"", "", 0},
        {"\xC3\xA9#\xE2\x82\xAC", "\xC3\xA9\r\xE2\x82\xAC", 3},   // counted in characters, not bytes
        {"\xC3#", "\xC3\r", 2},                                   // a cut sequence stays one byte
    };
    for (const Case& c : cases) {
        // The conversion writes into the text itself, so each case works on its own copy and not
        // on the literal.
        std::string text = c.text;
        EXPECT_EQ(Text_HashToNewline(text.data()), c.count) << c.text;
        EXPECT_STREQ(text.c_str(), c.result) << c.text;
    }
    EXPECT_EQ(Text_HashToNewline(nullptr), 0);
}

TEST(TextSupport, WideToNarrowKeepsTheLowByte)
{
    // 0x00E9 fits in one byte; 0x20AC keeps 0xAC and loses its high byte.
    const uint16_t wide[] = {'H', 'i', 0x00E9, 0x20AC, 0};
    char* narrow = Text_WideToNarrow(wide);
    ASSERT_NE(narrow, nullptr);
    EXPECT_STREQ(narrow, "Hi\xE9\xAC");
    MemoryManager_Free(narrow);
    // An empty text still gives a block that must be freed, while null gives null.
    const uint16_t empty[] = {0};
    narrow = Text_WideToNarrow(empty);
    EXPECT_STREQ(narrow, "");
    MemoryManager_Free(narrow);
    EXPECT_EQ(Text_WideToNarrow(nullptr), nullptr);
}

TEST(TextSupport, EnvironmentVariableIsANewManagedText)
{
    size_t pool = MemoryManager_PoolBlocksInUse();
    setenv("VEXA_TEXT_SUPPORT_TEST", "caf\xC3\xA9 au lait", 1);
    char* value = Platform_GetEnvironmentVariable("VEXA_TEXT_SUPPORT_TEST");
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "caf\xC3\xA9 au lait");
    // The text is 13 bytes, as the accented letter takes two, and 14 with its terminator, which
    // fits a 16-byte pool block.
    EXPECT_EQ(MemoryManager_PoolBlockSize(value), 16u);
    MemoryManager_Free(value);
    unsetenv("VEXA_TEXT_SUPPORT_TEST");
    EXPECT_EQ(Platform_GetEnvironmentVariable("VEXA_TEXT_SUPPORT_TEST"), nullptr);
    EXPECT_EQ(Platform_GetEnvironmentVariable(nullptr), nullptr);
    // The count is back where it started: the failed lookups left no block behind.
    EXPECT_EQ(MemoryManager_PoolBlocksInUse(), pool);
    EXPECT_FALSE(Stub_ReturnFalse());
}

}  // namespace
