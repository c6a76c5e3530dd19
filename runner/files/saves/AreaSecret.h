// Small secrets kept in the save area's own folder (the journals' key, the stand-in machine id): plain
// files of this user's that no one else may read (mode 0600), each written whole (a temporary written and
// synced, then given its name, then the folder synced), and made only by the game that may write the area
// (SaveArea_Secret asks first), so that two games never make two of one.
#pragma once
#include <string>

// The secret under the name when the area holds a whole one (`whole` says which bytes are), else empty. A
// secret whose mode lets others read it is narrowed to its owner's; one that is not this user's plain file
// counts as none. A file of this user's there that cannot be read (its mode, its disk) puts the error in
// `unreadable` (when given; else 0). Never logged.
std::string AreaSecret_Read(const char* name, bool (*whole)(const std::string& bytes), int* unreadable = nullptr);
// The secret made from `made` where the area holds none whole (nothing, a file cut by a kill, another
// user's file, a link), by the game that may write the area: what the area holds afterwards is the answer
// (empty when it could not be made, errno saying why). Where the file system keeps no file modes, the
// secret is made all the same and the player told once that it cannot be kept private.
std::string AreaSecret_Make(const char* name, bool (*whole)(const std::string& bytes), const std::string& made);
