// The key the save groups' journals are marked with (SaveJournal.h), read from the save area or made there
// by its writer.
#pragma once
#include <string>

// The key the marks are made with, kept in the save area's own folder (JournalKeyFile.h) and made there
// first when `make` (by the area's writer only: SaveArea_Secret); empty when there is none. A key that is
// there but cannot be read is never replaced: the answer is empty, and its error goes to `unreadable` (when
// given; else 0). Never logged.
std::string SaveJournal_Key(bool make, int* unreadable = nullptr);
