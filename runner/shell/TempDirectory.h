// The runner's temporary folder: a folder of its own inside the system's temporary folder.
#pragma once
#include <string>

// Makes the runner's own folder ("vexa-" and a unique suffix) inside the system temporary folder
// ($temp, else $tmp, else $TMPDIR, else /tmp); when it cannot be made, the system folder itself is used.
void TempDirectory_Init();
// The folder text (temp_directory); empty before TempDirectory_Init.
const std::string& TempDirectory_Get();
// Removes the runner's own folder with what game code put into it; never the system folder itself.
void TempDirectory_Clean();
