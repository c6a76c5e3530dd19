// The journals' key, made by the save area's writer when the area holds none whole.
#include "runner/files/saves/JournalKey.h"

#include <random>

#include "runner/files/saves/JournalKeyFile.h"
#include "runner/files/saves/SaveArea.h"

std::string SaveJournal_Key(bool make, int* unreadable)
{
    if (!make) return JournalKeyFile_Read(unreadable);
    std::random_device device;
    std::string made;
    for (int i = 0; i < 32; ++i) made += "0123456789abcdef"[device() & 15];
    int error = 0;
    std::string key = SaveArea_Secret(kJournalKeyName, JournalKeyFile_Whole, made, &error);
    if (unreadable) *unreadable = error;
    return JournalKeyFile_Key(key);
}
