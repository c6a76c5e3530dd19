// The journals' key file: its name, its whole form, and the key read from it.
#include "runner/files/saves/JournalKeyFile.h"

#include <cstring>

#include "runner/files/FilesState.h"
#include "runner/files/saves/AreaSecret.h"

const char kJournalKeyName[] = ".~journal.key";

namespace {
constexpr size_t kKeyLeast = 16; // a key's shortest whole form (a cut one is made anew)
constexpr char kKeyPrefix[] = "vexa save journal\n";
} // namespace

bool JournalKeyFile_Whole(const std::string& bytes) { return bytes.size() >= kKeyLeast; }

std::string JournalKeyFile_Key(const std::string& secret) { return secret.empty() ? secret : kKeyPrefix + secret; }

std::string JournalKeyFile_Read(int* unreadable)
{
    // The save area's own key, readable by this user alone and written whole (AreaSecret.h): a journal
    // marked with it was written by this game in this area (or in the area it was copied from, key and all).
    return JournalKeyFile_Key(AreaSecret_Read(kJournalKeyName, JournalKeyFile_Whole, unreadable));
}

std::string JournalKeyFile_Path() { return g_Files.saveFolder + "/" + kJournalKeyName; }

bool JournalKeyFile_IsName(const char* leaf) { return leaf && strcmp(leaf, kJournalKeyName) == 0; }
