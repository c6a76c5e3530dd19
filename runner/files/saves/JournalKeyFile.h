// The journals' key as the save area keeps it: ".~journal.key" in the area's own folder, a secret of the
// player's (AreaSecret.h). The start-up's tidying only reads it; the area's writer makes it (JournalKey.h).
#pragma once
#include <string>

// The key's name in the area's own folder.
extern const char kJournalKeyName[];
// True for the bytes of a whole key: a shorter file is one a kill cut, made anew.
bool JournalKeyFile_Whole(const std::string& bytes);
// The key the marks are made with, of the kept secret's bytes; empty for none.
std::string JournalKeyFile_Key(const std::string& secret);
// The key the area holds, never made; empty when there is none. A key that is there but cannot be read puts
// its error in `unreadable` (when given; else 0). Never logged.
std::string JournalKeyFile_Read(int* unreadable = nullptr);
// The key's full path in the save area.
std::string JournalKeyFile_Path();
// True for the kept key's name (the tidying leaves it).
bool JournalKeyFile_IsName(const char* leaf);
