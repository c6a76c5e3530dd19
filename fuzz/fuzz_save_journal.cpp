// Fuzzes the save journal's reader: the input as a journal found in a slot folder, and the input after a
// head the game marked for that folder. Either way the reader ends, and every entry it gives names only the
// group's own files: a plain file of the folder and, for a kept file, an old copy of the file layer's.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runner/files/SaveGroup.h"
#include "runner/files/SaveJournal.h"

namespace {
void Check(const std::vector<SaveJournalEntry>& entries)
{
    for (const SaveJournalEntry& e : entries) {
        if (e.leaf.empty() || e.leaf.find('/') != std::string::npos || SaveGroup_IsOwnName(e.leaf.c_str())) abort();
        if (e.kind == 'K' ? e.old.rfind(".~old-", 0) != 0 : !e.old.empty()) abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (64u << 10)) return 0;
    const std::string key = "fuzzing key", folder = "Campaign/0";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<SaveJournalEntry> entries;
    if (SaveJournal_Parse(key, folder, bytes, &entries)) Check(entries);
    SaveJournalChain chain{key, ""};
    std::string marked = SaveJournal_Head(&chain, folder, SaveJournalPlace{0x1234, 0x5678}) + bytes;
    if (!SaveJournal_Parse(key, folder, marked, &entries)) abort(); // its own head is the game's
    Check(entries);
    return 0;
}
