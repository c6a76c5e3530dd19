// Local files and folders the client layer hands to the library, always through the file layer's resolvers.
#pragma once
#include <string>

// The located save-area file of that name when there is one, else the program folder's; empty when neither.
std::string Steam_FindLocalFile(const char* name);
// A folder for item content: the save area's when it exists there, else the program folder's; empty otherwise.
std::string Steam_FindLocalFolder(const char* name);
// Where a workshop download goes: the name resolved for writing in the save area; empty when refused
// (a name that climbs out of the save area, or no save area).
std::string Steam_DownloadDestination(const char* name);
