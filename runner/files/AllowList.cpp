// The read and write allow-lists.
#include "runner/files/AllowList.h"

#include "runner/files/FileNames.h"

namespace {
// Decides whether a full file name is covered by a list of entries, each either one whole name or
// a folder prefix.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool Matches(const AllowListEntry& entry, const std::string& fullName)
{
    // The prefix "/a/b" covers "/a/b/c" but not "/a/bc".
    return entry.prefix ? FileName_InFolder(fullName, entry.text) : EqualIgnoringAsciiCase(entry.text, fullName);
}
}

bool AllowList_Match(const AllowList& list, const std::string& fullName)
{
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        if (Matches(*entry, fullName)) return true;
    return false;
}

bool AllowList_MatchPrefix(const AllowList& list, const std::string& fullName)
{
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        if (entry->prefix && Matches(*entry, fullName)) return true;
    return false;
}

void AllowList_Add(AllowList& list, const char* text, bool prefix)
{
    // An empty text would otherwise resolve to the working folder, and as a prefix cover
    // everything in it.
    if (!text || !*text) return;
    list.push_back({FileName_FullPath(text), prefix});
}
