// Fuzzes the save journal's reader: the input as a journal found in a slot folder, and the input after a
// head the game marked for that folder. Either way the reader ends, every entry it gives names only the
// group's own files (a plain file of the folder and, for a kept file, an old copy of the file layer's), a
// journal is obeyed under its own key alone (never under another area's key, nor with no key at all: one
// made up from the machine id anyone may read is nothing), and the head's place (the inodes of the folder
// and the journal) reads back as written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runner/files/saves/OwnNames.h"
#include "runner/files/saves/SaveJournal.h"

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
    if (SaveJournal_Parse("", folder, bytes, &entries)) abort(); // no key: nothing is obeyed
    if (SaveJournal_Parse(key, folder, bytes, &entries)) {
        Check(entries);
        if (SaveJournal_Parse("another area's key", folder, bytes, &entries)) abort();
        if (SaveJournal_Parse(key, "Campaign/1", bytes, &entries)) abort(); // nor in another folder
    }
    SaveJournalChain chain{key, ""};
    const SaveJournalPlace place{0x1234, 0x5678};
    std::string marked = SaveJournal_Head(&chain, folder, place) + bytes;
    SaveJournalPlace read;
    if (!SaveJournal_Parse(key, folder, marked, &entries, &read)) abort(); // its own head is the game's
    if (read.folder != place.folder || read.journal != place.journal) abort();
    Check(entries);
    return 0;
}
