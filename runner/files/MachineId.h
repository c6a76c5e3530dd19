// The machine identifier that secure map files are keyed to.
#pragma once
#include <string>

// The system's machine id ("/etc/machine-id", trimmed). When none can be read, a random id made once and
// kept in the save area (".machine-id", readable by its owner only, written whole: AreaSecret.h) stands in;
// with no save area, a random id of the process. Never logged.
std::string Device_GetMachineId();
// Tests point the system file elsewhere (the path is copied; null: the system's own).
void MachineId_SetFileTestSeam(const char* path);
