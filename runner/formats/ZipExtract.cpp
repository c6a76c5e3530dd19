// Zip archives over libzip, read from memory; every entry is written through the save-area resolver.
#include "runner/formats/ZipExtract.h"

#include <zip.h>

#include <algorithm>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/files/FileNames.h"
#include "runner/files/LoadSave.h"
#include "runner/formats/builtins/FileBuiltins.h"

namespace {
// A name stays inside the destination: relative, no drive, and no ".." that climbs above its start.
bool StaysInside(const char* name)
{
    if (!name || !*name || name[0] == '/' || name[0] == '\\') return false;
    for (const char* p = name; *p; ++p)
        if (*p == ':') return false;
    std::vector<std::string> parts;
    return FileName_FoldRelative(name, &parts) && !parts.empty();
}

void ExtractEntry(zip_t* zip, zip_uint64_t index, const std::string& folder)
{
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(zip, index, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) || info.size == 0) return;
    const char* name = (info.valid & ZIP_STAT_NAME) ? info.name : nullptr;
    if (!StaysInside(name)) {
        Console_Output("UNZIP: skipped entry whose name leaves the folder: %s\n", name ? name : "");
        return;
    }
    if (info.size > ZIP_MAX_ENTRY_SIZE) {
        Console_Output("UNZIP: skipped entry larger than %llu bytes: %s\n", (unsigned long long)ZIP_MAX_ENTRY_SIZE, name);
        return;
    }
    // Read in pieces: the stated size is the archive's claim, so memory grows only with what decompresses.
    std::vector<uint8_t> bytes;
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    bool read = file != nullptr;
    while (read && bytes.size() < info.size) {
        size_t piece = static_cast<size_t>(std::min<zip_uint64_t>(info.size - bytes.size(), 1 << 16));
        size_t at = bytes.size();
        bytes.resize(at + piece);
        zip_int64_t got = zip_fread(file, bytes.data() + at, piece);
        read = got == static_cast<zip_int64_t>(piece);
    }
    if (file) zip_fclose(file);
    std::string target = folder.empty() ? std::string(name) : folder + "/" + name;
    if (!read || !LoadSave_WriteSaveFile(target.c_str(), bytes.data(), static_cast<int32_t>(bytes.size())))
        Console_Output("UNZIP: Failed to write compressed file entry :o\n");
}
}

int32_t Zip_ExtractAll(const uint8_t* archive, size_t size, const std::string& label, const std::string& folder)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = archive ? zip_source_buffer_create(archive, size, 0, &error) : nullptr;
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        if (source) zip_source_free(source);
        Console_Output("Unable to open %s for decompression\n", label.c_str());
        return 0;
    }
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) ExtractEntry(zip, static_cast<zip_uint64_t>(i), folder);
    zip_discard(zip);
    return static_cast<int32_t>(count);
}

// The archive is the save area's copy of the name, else the program folder's.
FILE_BUILTIN(F_ZipUnzip)
{
    Value_SetReal(&result, 0);
    const char* name = Arg_GetString(args, 0);
    const char* folder = Arg_GetString(args, 1);
    if (!name) return;
    std::vector<uint8_t> bytes;
    bool read = LoadSave_SaveFileExists(name) ? LoadSave_ReadSaveBytes(name, &bytes) : LoadSave_ReadBundleBytes(name, &bytes);
    // Each entry's full name passes the save-area resolver when it is written, so the folder may be the
    // save area itself.
    Value_SetReal(&result, Zip_ExtractAll(read ? bytes.data() : nullptr, bytes.size(), name, folder ? folder : ""));
}
