// Save-area writes that never leave a cut file and never pass through a link.
#pragma once
#include <cstddef>
#include <string>

// Writes the bytes to `path` (a full path) through a temporary file beside it, flushed to the disk and
// renamed over the old file, so a reader finds the old file or the new one, never a part of one. The
// folders of the path are made first; below `area` (the save folder; may be empty) every folder is made
// and entered without following a link. A path whose last part is a link, a folder or another kind of
// file is refused, and so is a path with a part longer than the system allows, and a path of the save area
// while another game holds it (SaveArea.h; error EBUSY). False when refused or when any step fails; the old
// file is then as it was, `error` (when given) holds the first failing step's error number (a full disk,
// the file-size limit, no permission...), and `fileFault` tells whether it failed for the file's own sake
// (its name, or what stands there) rather than for its folder's or the disk's.
bool FileReplace_Write(const std::string& path, const std::string& area, const void* data, size_t size,
                       int* error = nullptr, bool* fileFault = nullptr);
// The open folder (a descriptor the caller closes) that holds the path's last part, reached the same way
// and made first when `make`; the last part goes to `leaf`. -1 when it cannot be reached.
int FileReplace_OpenParent(const std::string& path, const std::string& area, std::string* leaf, bool make);
// Renames the same way: below the area neither folder is reached through a link. False when either folder
// cannot be reached, the rename fails, or another game holds the save area.
bool FileReplace_Rename(const std::string& from, const std::string& to, const std::string& area);
// Makes the folders of the path the same way (below `area` never through a link); false when one of them
// cannot be made or reached, or another game holds the save area.
bool FileReplace_MakeFolders(const std::string& path, const std::string& area);
