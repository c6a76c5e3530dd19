// The file dialog's filter text: its pairs, what its patterns let through and the save dialog's extension.
#include <gtest/gtest.h>

#include "platform/filedialog/FileFilter.h"

namespace {

TEST(FileFilter, PairsOfADescriptionAndItsPatterns)
{
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::vector<std::string>>> filters;
    };
    const Case cases[] = {
        {"Text files|*.txt|All files|*.*", {{"Text files", {"*.txt"}}, {"All files", {"*.*"}}}},
        {"Pictures|*.png; *.jpg", {{"Pictures", {"*.png", "*.jpg"}}}},
        {"Text|*.txt|", {{"Text", {"*.txt"}}}},     // a trailing '|' makes no filter
        {"Anything", {{"Anything", {"*"}}}},        // a description alone lets every file through
        {"", {{"*", {"*"}}}},                       // no filter: every file
        {"|*.sav", {{"*.sav", {"*.sav"}}}},         // no description: the pattern shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<FileFilter> filters = FileFilter_Parse(c.text);
        ASSERT_EQ(filters.size(), c.filters.size());
        for (size_t i = 0; i < filters.size(); ++i) {
            EXPECT_EQ(filters[i].description, c.filters[i].first);
            EXPECT_EQ(filters[i].patterns, c.filters[i].second);
        }
    }
}

TEST(FileFilter, PatternsMatchWithoutRegardToCase)
{
    FileFilter pictures{"Pictures", {"*.png", "shot??.jpg"}};
    FileFilter all{"All", {"*.*"}};
    struct Case {
        const char* name;
        bool picture;
    };
    const Case cases[] = {{"a.png", true}, {"A.PNG", true}, {"a.png.txt", false}, {"shot01.jpg", true},
                          {"shot1.jpg", false}, {"png", false}, {"README", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileFilter_Matches(pictures, c.name), c.picture);
        EXPECT_TRUE(FileFilter_Matches(all, c.name)); // "*.*" takes names without a dot too
    }
}

TEST(FileFilter, TheDefaultExtensionIsTheFirstPatternsAfterItsDot)
{
    struct Case {
        const char* text;
        const char* extension;
    };
    const Case cases[] = {
        {"Text (*.txt)|*.txt|All|*.*", "txt"},  // the description's dot comes before the first '|'
        {"Pictures|*.png;*.jpg", "png"},
        {"Saves|*.sav", "sav"},
        {"All files|*.*", ""},                  // a wildcard is no extension
        {"Any|*|Saves|*.sav", "sav"},           // the first dot after the first bar, wherever it lies
        {"Text files", ""},                     // no '|'
        {"Anything|*|Other|*", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileFilter_DefaultExtension(c.text), c.extension);
    }
}

} // namespace
