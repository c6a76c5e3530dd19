// Whole-file reads and writes in the save area and the program folder, as the INI, stream and
// high-score code use them (a relative name lies in the save folder; an absolute one is taken as given).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::string SaveFile_Resolve(const std::string& name);
bool SaveFile_Exists(const std::string& name);
bool SaveFile_Read(const std::string& name, std::vector<uint8_t>* bytes);
// Creates the folders of the resolved path, then writes the file whole.
bool SaveFile_Write(const std::string& name, const void* data, size_t size);
// The program folder: the data file's folder.
bool BundleFile_Read(const std::string& name, std::vector<uint8_t>* bytes);
bool BundleFile_Exists(const std::string& name);
// Reads a file whole; false when it cannot be opened or read.
bool File_ReadWhole(const std::string& path, std::vector<uint8_t>* bytes);
