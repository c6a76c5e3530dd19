// Path splitting, file and folder tests, folder creation and recursive deletion, attributes, over POSIX.
// Both '\\' and '/' separate folders; names are UTF-8.
#pragma once
#include <dirent.h>

#include <string>

// Everything before the last '\' or, when the path has none, before the last '/'; empty when there is
// neither or the separator is the first character.
std::string File_ExtractDir(const std::string& path);
// Everything after the last '\' (else after the last '/'), else the whole path.
std::string File_ExtractName(const std::string& path);
// The extension with its dot ("" when the name has none).
std::string File_ExtractExt(const std::string& path);

bool File_Exists(const std::string& name);          // a regular file
bool File_DirectoryExists(const std::string& name); // a folder
// Creates the folder and every missing parent; removes one trailing separator from `path`.
bool File_CreateDirectory(std::string& path);
// Creates the folders of a file's path.
bool File_CreateDirectoryOfPath(const std::string& filePath);
// Makes every missing folder of a path of the system ('/' alone separates; the last part is the file's own
// name).
bool File_CreateFoldersOf(const std::string& path);
// A listing of an open folder through a descriptor of its own, so that the folder's stays open and its
// offset untouched; null when none can be had. closedir ends it.
DIR* File_ListOpenFolder(int folder);
// Deletes the folder with everything in it (read-only files included); false at the first failure.
bool Directory_Delete(const std::string& path);

constexpr int kFileAttrReadOnly = 1, kFileAttrHidden = 2, kFileAttrSystem = 4, kFileAttrFolder = 16, kFileAttrArchive = 32;
// Read-only (no write permission), hidden (a name starting with '.'), folder; 0 when nothing is there.
int File_GetAttributes(const std::string& name);
