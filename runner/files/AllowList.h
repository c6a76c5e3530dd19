// Names the player chose in file dialogs (and service folders) that may be read or written where they are.
#pragma once
#include "runner/files/FilesState.h"

// True when an entry matches the full name: a whole entry equal to it with ASCII letters compared without
// case, or a prefix entry that is the name or one of its folders (byte for byte).
bool AllowList_Match(const AllowList& list, const std::string& fullName);
// Prefix entries only.
bool AllowList_MatchPrefix(const AllowList& list, const std::string& fullName);
// Adds the full form of the text at the head.
void AllowList_Add(AllowList& list, const char* text, bool prefix);
