// A save that could not be written, said to the player once, with its reason.
#pragma once
#include <string>

// A save that could not be written (a file, or a save folder whose step's files were put back or that could
// not be written), said once a pass with the reason, on the console and on screen (the error display's
// message box; the console alone in head-less runs); a failure of the storage or its permissions (no room,
// read-only, no permission) is said once for the whole save area, unless it was a file's own
// (`forAFilesSake`: a read-only file in a folder that may be written). The game goes on with the old files
// in place.
void NotSaved_Say(const std::string& what, int error, bool folder, bool forAFilesSake = false);
