// Whole files written and read back by the fuzz targets that lay out folders of files.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

// Writes the bytes as the whole file; a file that cannot be made ends the run.
inline void FuzzFile_Put(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) abort();
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

// The whole file, or "<none>" when there is none to read.
inline std::string FuzzFile_Get(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return "<none>";
    std::string bytes;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    fclose(file);
    return bytes;
}
