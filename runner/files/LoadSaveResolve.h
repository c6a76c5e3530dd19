// The two resolvers every file name passes through: reading against the program folder, writing against
// the save area. Results are full paths; the empty text means not allowed.
#pragma once
#include <cstddef>
#include <string>

// Writes the name resolved for writing (cut to size - 1 bytes, zero-terminated) into out; a result that does
// not fit is refused (empty). A null name gives the empty text.
void LoadSave_ResolveSavePath(char* out, size_t size, const char* name);
// The names resolved for reading and for writing as texts.
std::string LoadSave_BundlePath(const char* name);
// Writes report a refusal and a redirection of a dialog-chosen name on the console; reads of the save area
// (`report` false) find nothing quietly.
std::string LoadSave_SavePath(const char* name, bool report = true);
