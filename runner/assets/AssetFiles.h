// Image files of the asset loaders: read whole from the save area when there, else from the program folder.
#pragma once
#include <cstdint>
#include <vector>

bool Asset_FileExists(const char* path);
// False when the file is in neither folder or cannot be read.
bool Asset_ReadFile(const char* path, std::vector<uint8_t>* bytes);
// Whether a path names an http or https address (compared with case).
bool Asset_IsUrl(const char* path);
