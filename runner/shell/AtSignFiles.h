// Program-folder tidy-up: files whose names hold at signs move into the folders those at signs spell.
#pragma once
#include <string>

// Moves every plain file of the folder (not hidden, not read-only, not a folder or link) whose name holds
// an at sign: each at sign of its name is a folder separator, the folders created first. A name that would
// spell an absolute path, climb with "..", or end in an empty name is left alone, and so is a file whose new
// name already exists or whose way passes through a link. Returns how many moved.
int Runner_MoveAtSignFiles(const std::string& folder);
// The start-up tidy-up: the working folder is tidied only when it is the program folder, the folder of
// the data file (full path); started anywhere else, nothing moves. Returns how many files moved.
int Runner_TidyProgramFolder(const std::string& dataFilePath);
