// What this copy of the game last saw of each file of its save area (the file's identity and a digest of
// its contents, as found at the start, read or written since), and which files another copy saved since.
// A file that is gone is no one's save any more; one that is there now and was not seen, or has changed
// (its contents, not merely its inode or time), is another copy's.
#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <string>

#include "runner/files/saves/SeenFiles.h"

// Every plain file of the area (a few levels down, never through a link, the file layer's own names left
// out), as it is now.
void SaveSeen_NoteArea();
// A read of a file of the area (its full path; other paths are left alone) through the open descriptor,
// whose contents were these bytes.
void SaveSeen_Read(const std::string& path, int fd, const void* bytes, size_t size);
// The file this copy wrote (its full path), as the new file's status and bytes give it.
void SaveSeen_Wrote(const std::string& path, const struct stat& placed, const void* bytes, size_t size);
// The file of the area this copy removed, or renamed to `to` (empty: removed).
void SaveSeen_Moved(const std::string& path, const std::string& to);
// Reads made between Begin and End are not seen, the last one's record handed back: an INI document opened
// to be written whole from memory has not been read by the game until a value is taken from it.
void SaveSeen_BeginPeek();
SeenRead SaveSeen_EndPeek();
void SaveSeen_Take(const SeenRead& read);
// The first file another copy saved since this one saw it: in the folder (its full path) when `leaf` is
// empty, else that file of it. Empty when none. A file found unchanged in its contents is seen anew.
std::string SaveSeen_ChangedSince(const std::string& folder, const std::string& leaf);
// The files now in the folder (or that file of it) are what this copy has seen there.
void SaveSeen_Accept(const std::string& folder, const std::string& leaf);
